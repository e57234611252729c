// What the insert-command dialogs share: the message boxes, the file picker behind their
// "&Browse" buttons, and the step that shows a refusal and puts the focus on its field.
#pragma once

#include "editor/command_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt_text.h"

#include <QString>

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace tavrik::editor::gui {

// What a "&Browse" button asks for; Qt filter syntax ("Sound Files (*.wav)").
struct BrowseRequest {
    QString defaultExtension; // as the file pattern of the request, "*.wav"
    QString filter;
    QString startFolder; // empty for the picker's own choice
};

// Returns the chosen path, or an empty text when the user cancelled.
using FileChooser = std::function<QString(QWidget *parent, const BrowseRequest &request)>;

// The platform's open-file dialog, titled "Browse".
QString ChooseFileToOpen(QWidget *parent, const BrowseRequest &request);

struct DialogServices {
    platform::MessageBoxes &boxes;
    FileChooser chooseFile;
};

// The dialogs' texts pass through the one conversion.
using platform::ToQString;
using platform::ToStdString;

// Shows the refusal in a box with the error icon and gives the focus to the control
// named by its field id.
void ShowRefusal(platform::MessageBoxes &boxes, const Refusal &refusal, QDialog &dialog);

} // namespace tavrik::editor::gui
