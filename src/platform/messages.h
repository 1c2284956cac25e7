// Message boxes of the host. Headless, a box is written to stderr in UTF-8 with its title,
// takes its default answer at once and is recorded, so tests can read what the user saw.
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

// Messages shown so far (title and lines joined by " | ", CP850 as given).
const std::vector<std::string>& Recorded_Messages();
void Reset_Recorded_Messages();
