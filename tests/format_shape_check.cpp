// Compiled once per SHAPE_CASE by the FormatShape tests: case 0 must compile, every other
// case holds a format whose room the output cannot make and must be refused.
#include <cstdint>
#include <string_view>

#include "generator/text_output.h"

void writeShape(cnut::TextOutput& out, std::uint32_t number, std::string_view text) {
#if SHAPE_CASE == 0
  out.line(0, FMT_COMPILE("{} {:30} {} {:.6f} {}"), number, number, text, 1.5,
           cnut::TextWithCrLf{text});
#elif SHAPE_CASE == 1
  out.line(0, FMT_COMPILE("{:x}"), number);  // a spec the bound does not know
#elif SHAPE_CASE == 2
  out.put(FMT_COMPILE("{:30}"), text);  // padded text
#elif SHAPE_CASE == 3
  out.line(0, FMT_COMPILE("{} {}"), number);  // a field without argument
#elif SHAPE_CASE == 4
  out.put(FMT_COMPILE("{}"), number, text);  // an argument without field
#elif SHAPE_CASE == 5
  out.line(0, FMT_COMPILE("{}"), 1.5);  // a float without precision
#elif SHAPE_CASE == 6
  out.line(0, FMT_COMPILE("{:30}"), cnut::TextWithCrLf{text});  // padded piece
#endif
}
