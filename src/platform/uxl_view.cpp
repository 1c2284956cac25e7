#include "platform/uxl_view.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/path.h"
#include "platform/uxl_draw.h"
#include "platform/uxl_frame.h"
#include "platform/uxl_layout.h"
#include "platform/uxl_reader.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr int kViewDpi = 100;

void Fill_Report(const Uxl_Document& doc, const Uxl_Layout& layout, Uxl_Render_Report* r) {
  if (!r) return;
  *r = Uxl_Render_Report{};
  r->pages = static_cast<int>(layout.pages.size());
  for (const Uxl_Block& b : doc.blocks) r->content_blocks += Uxl_Is_Content(b.kind);
  std::map<int, bool> seen;
  for (const Uxl_Placed& p : layout.placed) seen[p.block] = true;
  r->placed_blocks = static_cast<int>(seen.size());
  r->skipped = doc.skipped_keywords + doc.skipped_commands;
  r->truncated = layout.truncated;
}

// Draws one page on a white image surface at the resolution; the caller destroys it.
cairo_surface_t* Page_Image(const Uxl_Document& doc, const Uxl_Layout& layout, int page, double dpi,
                            const Uxl_Page_Frame& frame) {
  double scale = dpi / 2.54;
  int w = static_cast<int>(std::lround(kUxlPageWidth * scale));
  int h = static_cast<int>(std::lround(kUxlPageHeight * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  Uxl_Draw_Page(cr, doc, layout, page, frame);
  cairo_destroy(cr);
  return surface;
}

// The path without its extension.
std::string Stem(const std::string& path) {
  size_t dot = path.rfind('.');
  size_t slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

std::string Png_Name(const std::string& pdf_path, int page) {
  return Stem(pdf_path) + "-" + std::to_string(page + 1) + ".png";
}

// The PDF's outline from the list's bookmarks, nested by their levels.
void Add_Outline(cairo_surface_t* pdf, const Uxl_Layout& layout) {
  std::vector<int> parents = {CAIRO_PDF_OUTLINE_ROOT};
  for (const Uxl_Bookmark& b : layout.bookmarks) {
    size_t level = static_cast<size_t>(std::max(0, std::min(b.level, 8)));
    if (level + 1 > parents.size()) level = parents.size() - 1;
    parents.resize(level + 1);
    char link[96];
    std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", b.page + 1, 0.0,
                  b.y * kPointsPerCm);
    int id = cairo_pdf_surface_add_outline(pdf, parents.back(), b.utf8.c_str(), link,
                                           CAIRO_PDF_OUTLINE_FLAG_OPEN);
    parents.push_back(id);
  }
}

// Reads a list: regular files only, never blocking on a FIFO or a device. stand receives
// the stand of the file read.
bool Read_Whole_File(const std::string& path, std::string* bytes, std::string* error,
                     File_Stand* stand) {
  std::string why;
  int found = Read_Regular_File(path, bytes, &why, 64u << 20, stand);
  if (found > 0) return true;
  if (error) *error = found == 0 ? "it does not exist" : why;
  return false;
}

std::string List_Folder(const std::string& list) {
  size_t slash = list.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : list.substr(0, slash + (slash == 0));
}

constexpr const char* kReplacesTheList = "it would replace the list it is made from";

// True when both paths name one file (the same path, or one inode).
bool Same_File(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void Tell_User(const char* title, const char* line1, const std::string& line2) {
  Init_Message_(title);
  Fill_Message_(line1);
  Fill_Message_(line2.c_str());
  Draw_Message_();
}

int Quick_Render(const char* list_file_name, int png_dpi, const char* done_text) {
  if (!list_file_name) return 0;
  std::string list = Host_Path_Resolve_Case(Host_Path(list_file_name));
  std::string bytes, why;
  File_Stand read;
  if (!Read_Whole_File(list, &bytes, &why, &read)) {
    Tell_User("Druckliste",
              "Die Drucklistendatei kann nicht gelesen werden:", list + " (" + why + ")");
    return 0;
  }
  std::string pdf = Uxl_Pdf_Name(list);
  const Uxl_Page_Frame frame = Uxl_Frame_Of_List(list);
  Uxl_Render_Report report;
  if (!Uxl_Render_Pdf(bytes, pdf, png_dpi, &report, &frame, list, &read)) {
    const std::string& file = report.failed_file.empty() ? pdf : report.failed_file;
    Tell_User("Druckliste", "Die PDF-Datei der Druckliste kann nicht geschrieben werden:",
              report.error.empty() ? file : file + " (" + report.error + ")");
    return 0;
  }
  Tell_User("Druckliste", done_text, pdf);
  return 1;
}

}  // namespace

int Uxl_Render_Pdf(std::string_view bytes, const std::string& pdf_path, int png_dpi,
                   Uxl_Render_Report* report, const Uxl_Page_Frame* given_frame,
                   const std::string& list_path, const File_Stand* list_read) {
  const Uxl_Page_Frame frame = given_frame ? *given_frame : Uxl_Frame_Today();
  Uxl_Set_Picture_Folder(list_path.empty() ? std::string() : List_Folder(list_path));
  Uxl_Document doc = Uxl_Read(bytes);
  Uxl_Layout layout = Uxl_Lay_Out(doc);
  Fill_Report(doc, layout, report);

  // No file is written when one of them is the list itself (a page image named like the
  // list, a link or a second name of it): the list would be lost to its own picture.
  std::vector<std::string> outputs = {pdf_path};
  for (int page = 0; png_dpi > 0 && page < static_cast<int>(layout.pages.size()); ++page)
    outputs.push_back(Png_Name(pdf_path, page));
  for (const std::string& name : outputs) {
    if (list_path.empty() || !Same_File(list_path, name)) continue;
    if (report) {
      report->failed_file = name;
      report->error = kReplacesTheList;
    }
    return 0;
  }

  // The pages show the list: they are made for the list file's readers and no one else.
  const File_Stand source = list_read           ? *list_read
                            : list_path.empty() ? File_Stand()
                                                : Current_File_Stand(list_path);

  // Pages are drawn into memory and each file replaces its old one whole.
  std::string pdf_bytes;
  cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(
      Append_To_String, &pdf_bytes, kUxlPageWidth * kPointsPerCm, kUxlPageHeight * kPointsPerCm);
  if (!layout.title.empty())
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, layout.title.c_str());
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "varbx");
  Add_Outline(pdf, layout);
  cairo_t* cr = cairo_create(pdf);
  for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page) {
    cairo_save(cr);
    cairo_scale(cr, kPointsPerCm, kPointsPerCm);
    Uxl_Draw_Page(cr, doc, layout, page, frame);
    cairo_restore(cr);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(pdf);
  std::string why = ok ? std::string() : "the pages cannot be drawn as PDF";
  if (ok) ok = Replace_File_Bytes(pdf_path, pdf_bytes, &why, source) == 1;
  if (!ok && report) {
    report->failed_file = pdf_path;
    report->error = why;
  }

  for (int page = 0; ok && png_dpi > 0 && page < static_cast<int>(layout.pages.size()); ++page) {
    cairo_surface_t* image = Page_Image(doc, layout, page, png_dpi, frame);
    std::string name = Png_Name(pdf_path, page);
    ok = Write_Png_File(image, name, &why, source) == 1;
    cairo_surface_destroy(image);
    if (!ok && report) {
      report->failed_file = name;
      report->error = why;
    }
    if (ok && report) report->png_files.push_back(name);
  }
  return ok ? 1 : 0;
}

int Uxl_Render_Pdf(std::string_view bytes, const std::string& pdf_path, int png_dpi,
                   Uxl_Render_Report* report, const std::string& list_path) {
  return Uxl_Render_Pdf(bytes, pdf_path, png_dpi, report, nullptr, list_path);
}

int Uxl_Render_In_Memory(std::string_view bytes, double dpi, Uxl_Render_Report* report) {
  Uxl_Set_Picture_Folder(std::string());
  Uxl_Document doc = Uxl_Read(bytes);
  Uxl_Layout layout = Uxl_Lay_Out(doc);
  Fill_Report(doc, layout, report);
  for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page)
    cairo_surface_destroy(Page_Image(doc, layout, page, dpi, Uxl_Frame_Today()));
  return 1;
}

std::string Uxl_Pdf_Name(const std::string& list_path) { return Stem(list_path) + ".pdf"; }

int Quick_UXL_View_(const char* /*base_name*/, const char* list_file_name) {
  return Quick_Render(list_file_name, kViewDpi, "Die Druckliste steht zum Ansehen in:");
}

int Quick_UXL_Print_(const char* /*base_name*/, const char* list_file_name) {
  return Quick_Render(list_file_name, 0, "Die Druckliste steht zum Drucken bereit in:");
}

int Uxl_Render_Command(int argc, char** argv) {
  if (argc < 2 || !argv[1] || std::strcmp(argv[1], "--render") != 0) return -1;
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: varbx --render LIST.UXL [OUT.pdf]\n");
    return 2;
  }
  std::string list = Host_Path(argv[2]);
  std::string pdf = argc == 4 ? Host_Path(argv[3]) : Uxl_Pdf_Name(list);
  std::string bytes, why;
  File_Stand read;
  if (!Read_Whole_File(list, &bytes, &why, &read)) {
    std::fprintf(stderr, "varbx: the list %s cannot be read: %s\n", list.c_str(), why.c_str());
    return 1;
  }
  if (!Uxl_Has_Block(bytes)) {
    std::fprintf(stderr, "varbx: %s is not a list: it holds no block of one\n", list.c_str());
    return 1;
  }
  Uxl_Render_Report report;
  const Uxl_Page_Frame frame = Uxl_Frame_Of_List(list);
  if (!Uxl_Render_Pdf(bytes, pdf, kViewDpi, &report, &frame, list, &read)) {
    std::fprintf(stderr, "varbx: %s cannot be written: %s\n",
                 report.failed_file.empty() ? pdf.c_str() : report.failed_file.c_str(),
                 report.error.empty() ? "write error" : report.error.c_str());
    return 1;
  }
  std::printf("%s: %d page(s), %d of %d blocks laid out", pdf.c_str(), report.pages,
              report.placed_blocks, report.content_blocks);
  if (report.skipped > 0) std::printf(", %d unknown command(s) skipped", report.skipped);
  std::printf("\n");
  for (const std::string& png : report.png_files) std::printf("%s\n", png.c_str());
  return 0;
}
