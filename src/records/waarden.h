#pragma once
// Reading value lines, the form that game files and the demo file share
// with the move log: a value ends at the end of its line or at a comma, and
// blanks around it are ignored. An empty value is a value that is not set.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace ruitbord {

// The first `hoogstens` values of the text, blanks around each removed.
// A line ends with CR LF, LF or CR; text after the last line end is one
// more line when it is not empty. After a comma the rest of the line is the
// next value, even when it is empty.
std::vector<std::string_view> lees_waarden(std::string_view tekst, std::size_t hoogstens);

// A whole number: an optional sign and decimal digits ("52", "-3", "+7").
// Nothing for an empty value, any other text, or a number of more than
// nine digits.
std::optional<int> heel_getal(std::string_view waarde);

}  // namespace ruitbord
