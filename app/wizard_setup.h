// The Macro Wizard of the full program and its recorder, created once with the document
// and joined to the main window and the playback engine.
#pragma once

#include <memory>

namespace tavrik::mainwnd {
class CTavrikDlg;
}
namespace tavrik::model {
class TavrikDocument;
}

namespace tavrik::app {

class PlaybackSetup;

class WizardSetup {
public:
    // Hands the wizard to `window` and the recording's stop and interruption to the
    // engine of `playback`, for as long as this object lives.
    WizardSetup(model::TavrikDocument &document, mainwnd::CTavrikDlg &window, PlaybackSetup &playback);
    ~WizardSetup();
    WizardSetup(const WizardSetup &) = delete;
    WizardSetup &operator=(const WizardSetup &) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace tavrik::app
