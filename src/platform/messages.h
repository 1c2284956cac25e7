// Message boxes, yes/no questions, the non-modal wait box and the help viewer of the
// host. A message is built by Init_Message_, Set_Message_Title_, one Fill_Message_ per
// line and shown by Draw_Message_ (or asked by Answer_is_Yes_, or shown without waiting
// by Show_Message_). Serves every module that tells the user something (the job file and
// the list writers, the checks, the sheets, the profile manager), in both modes.
//
// Decisions:
// - Headless (and in batch mode, before any window) a box or question is written to
//   stderr in UTF-8, its title and each line on a stderr line of their own ("varbx: title",
//   "varbx: line", a question's last line with " -> Ja"/" -> Nein"), so that a German box
//   text and an English reason never share a line; it takes its default answer at once and
//   is recorded for the tests ("title | line | line"). The default answer of Answer_is_Yes_
//   is yes (the question follows the user's own request to stop).
// - With a window the box is drawn in the middle of the screen (or at the message
//   position) and waits: OK by click, Enter or Esc; a question has "Ja" (Enter) and
//   "Nein" (Esc). The screen under it is restored afterwards.
// - Show_Message_ draws the box (position = its top-left corner, the screen centre when
//   none was set; no title bar, the title is its first line in bold) and returns; it stays until
//   Quit_Message_, independent of the messages prepared meanwhile. Symbol 4 keeps a 40-pixel field
//   left of the text free for the program's own animation and makes the box at least 330 x 100; 1
//   information, 2 warning and 3 error draw a sign there.
// - The help viewer: headless it records the topic; with a window it shows the topic's
//   text from the program's help file (a code page 850 text file; a line "[TOPIC]" starts
//   a topic, a line starting with ";" is a comment) in a modal panel until closed. Either way the
//   caller goes on afterwards.
#pragma once

#include <string>
#include <vector>

// Starts a new message (an optional title); 1.
int Init_Message_(const char* title = nullptr);
// Sets the title of the pending message; 1.
int Set_Message_Title_(const char* title);
// Adds one line to the pending message; 1.
int Fill_Message_(const char* line);
// Shows the pending message until it is confirmed; 1.
int Draw_Message_();
// Asks the pending message as a yes/no question; non-zero for yes.
int Answer_is_Yes_();

// Top-left corner of the next shown box; 1.
int Set_Message_Position_(int x, int y);
// Font code and style (1 bold) of the box's lines; 1.
int Set_Message_Font_(int font_code, int style);
// Symbol of the box: 0 none, 1 information, 2 warning, 3 error, 4 room for an animation.
int Set_Message_Symbol_(int symbol);
// Shows the pending message without waiting; it stays until Quit_Message_; 1.
int Show_Message_();
// Removes the shown box and restores the screen under it; 1.
int Quit_Message_();

// Shows the help text of the topic; 1 (also when the topic or file is missing).
int Helpview_(const char* topic);
// The text of a topic of a help file (lines joined by line feeds); false when missing, and
// when a line of the file holds a NUL byte or a control byte but the tab: *refused, when
// given, then says which ("line 7: a NUL byte is not text"; empty otherwise).
bool Read_Help_Topic(const std::string& path, const std::string& topic, std::string* text,
                     std::string* refused = nullptr);

// Messages shown so far (title and lines joined by " | ", CP850 as given).
const std::vector<std::string>& Recorded_Messages();
// Help topics asked for so far.
const std::vector<std::string>& Recorded_Help_Topics();
void Reset_Recorded_Messages();
