/*
 * Runs the application and returns its result as the exit status.
 */
#include "app/tavrik_app.h"

int main(int argc, char **argv)
{
    return tavrik::app::CTavrikApp().run(argc, argv);
}
