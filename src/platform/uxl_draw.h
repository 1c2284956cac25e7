// Drawing of laid-out list pages with cairo: the page frame (head and foot), the running text and
// tables, the figures with their drawing commands and symbols, and the xy plots. The caller's
// context draws in centimetres (user unit 1 cm, origin at the page's top-left corner).
// What each drawing command does is told in uxl_view.h. Serves the list viewer.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/files.h"
#include "platform/uxl_frame.h"
#include "platform/uxl_layout.h"
#include "platform/uxl_reader.h"

// Draws page k (from 0) of the layout in its frame, without filling the background.
void Uxl_Draw_Page(cairo_t* cr, const Uxl_Document& doc, const Uxl_Layout& layout, int page,
                   const Uxl_Page_Frame& frame);

// Collects a cairo output stream into the std::string closure.
cairo_status_t Append_To_String(void* closure, const unsigned char* data, unsigned int length);

// Writes the surface as a PNG file through the file helper (the old file replaced whole);
// 1 done, 0 failed (*error, when given, says why). source: the file the picture is made from
// (a page's list), as Replace_File::source.
int Write_Png_File(cairo_surface_t* surface, const std::string& path, std::string* error = nullptr,
                   const File_Stand& source = File_Stand());

// The folder of the list being drawn, for its pictures (command 27); empty: none.
void Uxl_Set_Picture_Folder(const std::string& list_folder);

// The file a picture name of a list opens: the name relative to the list's folder, or
// "%DATA%\..." relative to DATA; only a regular file inside that folder (no absolute path,
// no "..", no other %NAME%, no link out of the folder). Empty when the picture is not
// opened (it then shows as a crossed-out box).
std::string Uxl_Picture_Path(const std::string& name);

// Draws a figure with its frame mapped onto the box (x, y, w, h).
void Uxl_Draw_Figure(cairo_t* cr, const Uxl_Grafic& g, double x, double y, double w, double h);
