// make_test_macros OUT: writes a macro file for the end-to-end tests from lines on standard
// input, one macro a line, fields separated by tabs:
//   trigger, trigger type (1 hot key, 2 Type-A-Macro, 3 wait for a window), description,
//   window filter, repeat type (1205, 1206, 1207), repeat count, macro text, and
//   optionally the speed (1 slowest to 11 fastest; 11 when left out)
#include "editor/macro_text_reader.h"
#include "macros/macro_file.h"
#include "platform/us_key_names.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    using namespace tavrik;
    if (argc != 2) {
        (void)std::fprintf(stderr, "usage: make_test_macros OUT < macros\n");
        return 2;
    }
    macros::MacroList list;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        if (fields.size() != 7 && fields.size() != 8) {
            (void)std::fprintf(stderr, "make_test_macros: a line needs 7 or 8 fields: %s\n", line.c_str());
            return 2;
        }
        auto row = std::make_unique<macros::MacroRow>();
        row->record->trigger = fields[0];
        row->record->triggerType = std::stoi(fields[1]);
        row->description = fields[2];
        auto &events = *(row->record->eventList = std::make_unique<macros::EventList>());
        events.speed = fields.size() == 8 ? std::stoi(fields[7]) : 11;
        events.windowFilter = fields[3];
        events.repeatType = std::stoi(fields[4]);
        events.repeatCount = std::stoi(fields[5]);
        std::string text = fields[6];
        for (size_t at = text.find("\\r"); at != std::string::npos; at = text.find("\\r", at))
            text.replace(at, 2, "\r");
        if (!editor::ParseMacroText(platform::UsEnglishKeyNames(), text, events)) {
            (void)std::fprintf(stderr, "make_test_macros: cannot read %s\n", fields[6].c_str());
            return 2;
        }
        row->typeText = macros::RecordedTypeText(events.windowFilter);
        row->date = "December 15, 2026";
        list.append(std::move(row));
    }
    if (!macros::SaveMacroFile(list, argv[1])) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
