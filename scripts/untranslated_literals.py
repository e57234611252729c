#!/usr/bin/env python3
"""Lists string literals in the window code that reach a user-visible text without passing
through Qt's translation (QCoreApplication::translate, QT_TRANSLATE_NOOP) or the core's
(platform::Translate, TAVRIK_TRANSLATABLE). Reads the file names on standard input; prints
file:line: literal for each and exits 1 when there is any.

tr("...") counts as not translated: the window classes have no Q_OBJECT, so tr() would look
its text up under a Qt base class's name, not the context lupdate files it under. Window
code writes QCoreApplication::translate("<folder>", "...") instead."""
import re
import sys

# The calls whose arguments a person reads: window and menu texts, tool tips, status line,
# message boxes, and the controls made with their caption.
CALLS = re.compile(
    r'\b(setText|setWindowTitle|setWindowIconText|addMenu|addAction|setToolTip|setStatusTip|setWhatsThis|'
    r'showMessage|setPlaceholderText|setLabelText|setTitle|addTab|setTabText|addRow|addItem|addItems|'
    r'setHeaderLabels|setInformativeText|setDetailedText|setButtonText|setSpecialValueText|setSuffix|setPrefix|'
    r'QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QMenu|QListWidgetItem|QTreeWidgetItem|'
    r'QMessageBox(?:::\w+)?|QInputDialog::\w+|QFileDialog(?:::\w+)?|IdButton|IdCheck|IdRadio|WizardPage|'
    r'CommandDialog|ShowErrorBox|ShowProductErrorBox|ShowUnlessSuppressed|notify|show|showNotice|'
    r'tellWithoutFocus|setStatusText|\w*Label|m_askLine|QTreeWidget|QDialogButtonBox)\s*\(')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
# A literal wrapped in one of these is translated; their first argument is a context.
TRANSLATION = (r'(?:QCoreApplication::translate|platform::Translate|\bTranslate|QT_TRANSLATE_NOOP|'
               r'TAVRIK_TRANSLATABLE)\(\s*"[^"]*"\s*,')
WRAPPED = re.compile(TRANSLATION + r'\s*(?:"(?:[^"\\]|\\.)*"\s*)+\)')
CONTEXT = re.compile(TRANSLATION)

# Literals that reach a text on purpose, untranslated.
EXCEPTIONS = {
    '"Tavrik"',  # the program's name, a caption of its own boxes and notifications
    '"IntroMsg"',  # a settings key of the do-not-show-again box, not its text
    '"SessionMsg"',  # the same, of the session notice
    '"StopForever"',  # a settings key of the do-not-show-again box, not its text
    '"Notify"',  # the D-Bus method of desktop notifications
    '"tavrik"',  # the icon name of a notification
    '"OnCalendar=%1"',  # the systemd timer line the schedule dialog previews, in systemd's words
    '"/help"',  # a folder name, the detail of "The user guide was not found."
}


def arguments(text, start):
    """The argument text of the call whose opening parenthesis is at `start`."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == '\\' else 1
        elif c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
        i += 1
    return text[start + 1:]


def without_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def main():
    found = 0
    for name in sys.stdin.read().split():
        text = without_comments(open(name, encoding='utf-8').read())
        seen = set()
        for call in CALLS.finditer(text):
            args = CONTEXT.sub('', WRAPPED.sub('', arguments(text, call.end() - 1)))
            for literal in LITERAL.finditer(args):
                quoted = literal.group(0)
                if not re.search(r'[A-Za-z]{2}', literal.group(1)) or quoted in EXCEPTIONS:
                    continue
                line = text.count('\n', 0, call.start()) + 1
                if (line, quoted) in seen:
                    continue
                seen.add((line, quoted))
                print(f'{name}:{line}: {quoted}')
                found += 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
