// The checked read of an annex file: the layout of its sections, the first fault in the
// file's order and the message that names its line, field and range.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "nad/nadfile.h"
#include "nad/nadfile_intern.h"
#include "platform/codepage.h"
#include "ui/textfile.h"

using namespace nadfile;

namespace {

const char* const kSectionKeywords[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// Bytes of the file quoted in a message, their control bytes escaped ("\"#EC6 x\"").
std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  text += Shown_Bytes(bytes);
  text += '"';
  return text;
}

// Scans the whole file for its layout; *boundaries gets the first word of every keyword
// line and of every sub-block line of the EC3 section, with the line.
Annex_Layout Scan_Layout(std::FILE* file, std::map<long, std::string>* boundaries) {
  Annex_Layout layout;
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  layout.size = static_cast<long>(text.size());
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    ++number;
    std::string line = text.substr(start, end - start);
    while (!line.empty() && Is_Space(static_cast<unsigned char>(line.back()))) line.pop_back();
    const long at = static_cast<long>(start);
    // A keyword behind blanks is no keyword line either; it is named as what it was meant to be.
    size_t indent = 0;
    while (indent < line.size() && Is_Space(static_cast<unsigned char>(line[indent]))) ++indent;
    for (const char* keyword : kSectionKeywords) {
      if (line.compare(indent, std::strlen(keyword), keyword) != 0) continue;
      std::string fault;
      if (indent > 0) {
        fault = Quoted(line.substr(0, 40)) + " is not a section keyword line (\"" + keyword +
                "\" stands at the start of its line)";
      } else if (line != keyword) {
        fault = Quoted(line.substr(0, 40)) + " is not a section keyword line (\"" + keyword +
                "\" stands alone on its line)";
      } else if (const Annex_Layout::Section* first = layout.Find(keyword)) {
        fault = std::string("a second section \"") + keyword + "\" (the first begins on line " +
                std::to_string(first->line) + ")";
      } else {
        layout.sections.push_back({keyword, at, static_cast<long>(next), number});
        (*boundaries)[at] = line;
      }
      if (!fault.empty() && at < layout.fault_at) {
        layout.fault_at = at;
        layout.fault = fault;
      }
    }
    for (const char* sub_block : {kEC3_1Line, kEC3_8Line})
      if (line == sub_block) (*boundaries)[at + 1] = line;
    start = next;
  }
  // Numbers are separated by blanks, tabs and line ends; nothing else of the file is a
  // control byte.
  layout.control = Find_Control_Byte(text, kBlankControlBytes);
  return layout;
}

std::string Number_Text(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// The field a token was read into: its entry in the field table and its index.
const NAD_Field* Field_At(const NAD_Data* annex, const void* target, int* index) {
  const char* base = reinterpret_cast<const char*>(annex);
  const char* at = static_cast<const char*>(target);
  if (!target || at < base || at >= base + sizeof(NAD_Data)) return nullptr;
  const size_t offset = static_cast<size_t>(at - base);
  for (const NAD_Field& f : NAD_Fields()) {
    const size_t size = f.integer ? sizeof(int) : sizeof(double);
    if (offset >= f.offset && offset < f.offset + f.count * size) {
      *index = static_cast<int>((offset - f.offset) / size);
      return &f;
    }
  }
  return nullptr;
}

std::string Field_Name(const NAD_Field& f, int index) {
  std::string name = std::string(f.section) + " " + f.name;
  if (f.count > 1) {
    name += '[';
    name += std::to_string(index);
    name += ']';
  }
  return name;
}

// The name of what a token was read into ("EC2 gamma_c[0]", "EC2 version").
std::string Token_Text(const Read_Check& check, const void* target, const Token_Name* name) {
  int index = 0;
  if (const NAD_Field* f = Field_At(check.annex, target, &index)) return Field_Name(*f, index);
  return name ? name->name : "a number";
}

// The version read last of the section that begins at body, among the tokens before the
// offset ("EC2 version 18"); empty when none was read yet.
std::string Version_Text(const Read_Check& check, long body, long before) {
  std::string text;
  for (const Read_Check::Token& t : check.tokens)
    if (t.offset >= body && t.offset < before && t.name && t.name->version)
      text = std::string(t.name->name) + " " + Number_Text(t.value);
  return text;
}

// The body of the section a checked read was in at the offset (the nearest body before
// it).
long Section_Body_Before(const Read_Check& check, long offset) {
  long body = -1;
  for (const Read_Check::Section_Read& s : check.sections)
    if (s.body <= offset && s.body > body) body = s.body;
  return body;
}

// What the first failing token of a checked read says.
std::string Failure_Text(const Read_Check& check, long failing_body) {
  if (!check.failure_text.empty()) return check.failure_text;
  const Read_Check::Token& t = check.failure;
  const std::string word = Shown_Bytes(check.failure_word);
  const std::string version = Version_Text(check, failing_body, t.offset);
  if (!check.failure_expected.empty()) {
    const std::string behind = version.empty() ? "" : " behind the numbers of " + version;
    if (check.failure_state == Scan::kEnd)
      return "the file ends before the line \"" + check.failure_expected + "\"" + behind;
    return "expected the line \"" + check.failure_expected + "\"" + behind + ", found \"" + word +
           "\"";
  }
  const std::string name = Token_Text(check, t.target, t.name);
  const std::string holds = version.empty() ? "" : " (" + version + " holds it)";
  // A NUL byte would cut the number where it stands ("1." NUL "5" read as 1); any control
  // byte of the word is named rather than the word called no number.
  if (const Control_Byte control = Find_Control_Byte(check.failure_word))
    return name + " \"" + word + "\": " + control.what;
  if (!check.failure_line.empty())
    return name + " expected" + holds + ", found the line \"" + Shown_Bytes(check.failure_line) +
           "\"";
  if (check.failure_cut) return "the file ends inside " + name + " \"" + word + "\"";
  if (check.failure_state == Scan::kEnd) return "the file ends before " + name + holds;
  if (check.failure_whole) {
    // A whole number beyond 32 bits is outside the range of its field; a decimal fraction
    // is a number, but not a whole one.
    int index = 0;
    const NAD_Field* f = Field_At(check.annex, t.target, &index);
    const bool digits = check.failure_word.find_first_not_of("+-0123456789") == std::string::npos &&
                        check.failure_word.find_first_of("0123456789") != std::string::npos;
    if (digits && (f || t.name))
      return name + " " + word + " outside " +
             (f ? NAD_Range_Text(f->min, f->max, f->above_min)
                : NAD_Range_Text(t.name->min, t.name->max, false));
    double real;
    if (Parse_Real(check.failure_word.c_str(), &real))
      return name + " \"" + word + "\" is not a whole number";
  }
  return name + " \"" + word + "\" is not a number";
}

// The first word between from and to, and where it begins; false when there is only
// white space.
bool First_Word(std::FILE* file, long from, long to, long* at, std::string* word) {
  if (from < 0 || from >= to || std::fseek(file, from, SEEK_SET) != 0) return false;
  long i = from;
  int c = 0;
  for (; i < to && (c = std::fgetc(file)) != EOF && Is_Space(c); ++i) {
  }
  if (i >= to || c == EOF) return false;
  *at = i;
  word->clear();
  for (; i < to && c != EOF && !Is_Space(c) && word->size() < 40; ++i, c = std::fgetc(file))
    word->push_back(static_cast<char>(c));
  return true;
}

// Text after the header's last number, or after the last number a completely read
// section's version holds, before the next keyword line: numbers its version does not
// hold, or a line that belongs to no section. The first one, with its offset.
void Find_Extra_Content(std::FILE* file, const Read_Check& check, const Annex_Layout& layout,
                        long* fault_at, std::string* fault) {
  long at = 0;
  std::string word;
  if (check.header_end >= 0 &&
      First_Word(file, check.header_end, layout.End_Of(check.header_end), &at, &word) &&
      at < *fault_at) {
    *fault_at = at;
    *fault = Quoted(word) + " after the header's annex code; expected a section keyword line";
  }
  for (const Read_Check::Section_Read& s : check.sections) {
    if (!s.complete || !First_Word(file, s.end, layout.End_Of(s.body), &at, &word) ||
        at >= *fault_at)
      continue;
    const Read_Check::Token* last = nullptr;
    for (const Read_Check::Token& t : check.tokens)
      if (t.offset >= s.body && t.offset < s.end) last = &t;
    const std::string version = Version_Text(check, s.body, s.end);
    *fault_at = at;
    *fault =
        Quoted(word) + " after " +
        (last ? Token_Text(check, last->target, last->name) + ", the last number of " +
                    (version.empty() ? std::string("the section \"") + s.keyword + "\"" : version)
              : std::string("the section keyword line \"") + s.keyword + "\"") +
        "; expected a section keyword line or the end of the file";
  }
}

// The first control byte the file may not hold: one the format allows nowhere (a NUL byte,
// ESC) or, in the annex's name, a blank of the numbers or a line end (a tab there stood in
// the list: "NA Deutsch land"). Its offset and what it is, a byte of the name named as the
// name's; false when there is none.
bool First_Control_Byte(const Read_Check& check, const Annex_Layout& layout, long* at,
                        std::string* what) {
  *at = layout.control ? static_cast<long>(layout.control.at) : LONG_MAX;
  *what = layout.control.what;
  const Control_Byte in_name = Find_Control_Byte_In_Line(check.name);
  if (in_name && check.name_at >= 0 && check.name_at + static_cast<long>(in_name.at) <= *at) {
    *at = check.name_at + static_cast<long>(in_name.at);
    // A name whose closing byte was lost runs on into the lines below: it is quoted to the
    // end of its line, and to the byte named where that byte is the line end.
    const size_t line_end = std::min(check.name.find_first_of("\r\n"), check.name.size());
    const size_t shown = std::max(line_end, in_name.at + 1);
    *what = "the annex name " + Quoted(std::string_view(check.name).substr(0, shown)) + ": " +
            in_name.what;
  }
  return *at != LONG_MAX;
}

// A control byte is named before any other fault of its line or of a later one: a byte that
// damaged a line (a number cut, a keyword line no longer a keyword line, text shifted) shows
// as what it is. A fault that names the byte already (the number that holds it, with its
// field) stays.
void Name_Control_Byte(std::FILE* file, const Read_Check& check, const Annex_Layout& layout,
                       long* fault_at, std::string* fault) {
  long at = 0;
  std::string what;
  if (!First_Control_Byte(check, layout, &at, &what)) return;
  const bool in_failing_word = check.failed && check.failure_expected.empty() &&
                               *fault_at == check.failure.offset && at >= *fault_at &&
                               at < *fault_at + static_cast<long>(check.failure_word.size());
  if (in_failing_word) return;
  if (!fault->empty() && *fault_at != LONG_MAX &&
      Line_Of_Offset(file, at) > Line_Of_Offset(file, *fault_at))
    return;
  *fault_at = at;
  *fault = what;
}

}  // namespace

std::string NAD_Range_Text(double min, double max, bool above_min) {
  auto bound = [](double v) {
    if (v <= INT_MIN) return std::string("any");
    return Number_Text(v);
  };
  if (min <= INT_MIN && max >= INT_MAX) return "any whole number";
  if (max == HUGE_VAL) return (above_min ? "above " : "from ") + bound(min);
  return bound(min) + (above_min ? " (excluded)" : "") + ".." + Number_Text(max);
}

bool NAD_In_Range(const NAD_Field& f, double value) {
  if (f.above_min ? !(value > f.min) : !(value >= f.min)) return false;
  return value <= f.max;
}

int Read_NAD_Checked(std::FILE* file, NAD_Data* annex, std::string* error) {
  NAD_Data read = *annex;
  Read_Check check;
  check.annex = &read;
  const Annex_Layout layout = Scan_Layout(file, &check.boundaries);
  g_check = &check;
  std::string sections;
  const char* incomplete = nullptr;
  long incomplete_at = 0;
  const int header = Read_Annex(file, &read, &sections, &incomplete, &incomplete_at, &layout);
  g_check = nullptr;
  if (!header) return 0;

  // The first fault in the file's order: a keyword line twice or not alone on its line, a
  // token missing or not a number, text where no number belongs, or a value outside the
  // range of its field.
  long fault_at = layout.fault_at;
  std::string fault = layout.fault;
  if (check.failed && check.failure.offset < fault_at) {
    fault_at = check.failure.offset;
    fault = Failure_Text(check, Section_Body_Before(check, check.failure.offset - 1));
  }
  Find_Extra_Content(file, check, layout, &fault_at, &fault);
  for (const Read_Check::Token& t : check.tokens) {
    if (t.offset >= fault_at) continue;
    int index = 0;
    const NAD_Field* f = Field_At(&read, t.target, &index);
    std::string out;
    if (f && !NAD_In_Range(*f, t.value))
      out = Field_Name(*f, index) + " " + Number_Text(t.value) + " outside " +
            NAD_Range_Text(f->min, f->max, f->above_min) + " (" + f->meaning + ")";
    else if (!f && t.name && (t.value < t.name->min || t.value > t.name->max))
      out = std::string(t.name->name) + " " + Number_Text(t.value) + " outside " +
            NAD_Range_Text(t.name->min, t.name->max, false);
    if (out.empty()) continue;
    fault_at = t.offset;
    fault = out;
  }
  if (fault.empty() && incomplete) {
    fault_at = incomplete_at;
    fault = std::string("the section \"") + incomplete + "\" is incomplete";
  }
  // The design reads the concrete and the timber block: without them it would take the
  // Eurocode's values under the annex's name.
  for (const char* needed : {"#EC2", "#EC5"}) {
    if (!fault.empty()) break;
    if (sections.find(needed) == std::string::npos)
      fault = std::string("the section \"") + needed + "\" is missing";
  }
  Name_Control_Byte(file, check, layout, &fault_at, &fault);
  if (!fault.empty()) {
    *error = fault_at == LONG_MAX
                 ? fault
                 : "line " + std::to_string(Line_Of_Offset(file, fault_at)) + ": " + fault;
    return -1;
  }
  *annex = read;
  return 1;
}
