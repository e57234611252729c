#include "qt_translations.h"

#include "platform/translation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tavrik::platform::posix {
namespace {

QProcessEnvironment Environment(std::initializer_list<std::pair<const char *, const char *>> values)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : values)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return environment;
}

TEST(WantedLanguages, FollowLanguageThenTheFirstLocaleVariableSet)
{
    const struct {
        QProcessEnvironment environment;
        QStringList expected;
    } cases[] = {
        {Environment({}), {}},
        {Environment({{"LANG", "de_DE.UTF-8"}}), {"de_DE", "de"}},
        {Environment({{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}), {"fr", "en"}},
        {Environment({{"LANGUAGE", "fr_CA:de"}, {"LANG", "de_AT.UTF-8"}}), {"fr_CA", "fr", "de", "de_AT"}},
        {Environment({{"LC_ALL", "fr_FR@euro"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}), {"fr_FR", "fr"}},
        {Environment({{"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE"}}), {"en"}},
        {Environment({{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}), {"en_GB", "en"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WantedLanguages(c.environment), c.expected) << c.expected.join(u' ').toStdString();
}

// The translations the build made: German and French are found, English and languages
// without a file leave the source texts.
TEST(LoadTranslations, InstallsTheFirstLanguageThatHasAFile)
{
    int argc = 1;
    char name[] = "translations_test";
    char *argv[] = {name};
    const QCoreApplication application(argc, argv);
    const QString folder = QStringLiteral(TAVRIK_TRANSLATIONS_DIR);

    EXPECT_EQ(LoadTranslations(folder, Environment({{"LANGUAGE", "en:de"}})), QString());
    EXPECT_EQ(Translate("model", "Question"), "Question");
    EXPECT_EQ(LoadTranslations(folder, Environment({{"LANGUAGE", "xx:de_CH"}})), QStringLiteral("de"));
    EXPECT_EQ(Translate("model", "Question"), "Frage");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    SetTranslator(nullptr);
}

} // namespace
} // namespace tavrik::platform::posix
