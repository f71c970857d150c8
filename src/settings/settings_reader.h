// SettingsReader: reads quon.ini the way it was written, strictly by
// position: words and numbers separated by any white space, and path lines
// bound to the line after the previous read. A value that cannot be read
// leaves its field as it was and the reading goes on with the next one; a
// file that ends early leaves every later field as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SettingsReader {
public:
    explicit SettingsReader(std::string_view text) : text_(text) {}

    // A word thrown away (labels, section and window heads).
    void word() { token("a label"); }
    // A label word, then the value.
    void integer(int& value);
    void floating(float& value);
    // A label word and three integers, red, green, blue; each component is
    // brought into 0-255 (with a note) and the colour packed. `field` names
    // it in notes.
    void colour(uint32_t& value, const char* field);
    // Drops the rest of the current line with its line end, then takes the
    // next line up to (not including) its line end.
    void pathLine(std::string& value);

    // Whether every value was there and readable.
    bool clean() const { return faults_.empty(); }
    // What was wrong, in file order, and the notes on values brought into range.
    const std::vector<std::string>& faults() const { return faults_; }
    std::vector<std::string>& notes() { return notes_; }

private:
    std::string_view token(const char* what);
    bool integerOnly(int& value);
    void fault(const std::string& what);
    void notANumber(std::string_view token);

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    bool ended_ = false;
    std::vector<std::string> faults_;
    std::vector<std::string> notes_;
};
