#include "platform/bitmaps.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "platform/host_env.h"
#include "platform/path.h"
#include "platform/screen.h"

namespace {

std::string g_data_folder;
std::map<std::string, std::unique_ptr<Bmp_Image>> g_images;  // by the file's path
std::map<std::string, const Bmp_Image*> g_by_name;           // by name as given
std::set<std::string> g_reported;

std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Draw_Placeholder(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Screen_Draw_State keep;
  pxVwPt_(keep.x1, keep.y1, keep.x2, keep.y2);  // the placeholder honours the clip
  pxFgc_(0xFFFFFF);
  pxRect_(x1, y1, x2, y2);
  pxFgc_(0xFF0000);
  Screen_Frame(x1, y1, x2, y2);
  pxLine_(x1, y1, x2, y2);
  pxLine_(x1, y2, x2, y1);
}

// Copies the source rectangle to (tx, ty), clipped to the target rectangle.
void Copy_Pixels(const Bmp_Image& image, int sx1, int sy1, int sx2, int sy2, int tx1, int ty1,
                 int tx2, int ty2, int r, int g, int b) {
  if (sx1 > sx2) std::swap(sx1, sx2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  if (tx1 > tx2) std::swap(tx1, tx2);
  if (ty1 > ty2) std::swap(ty1, ty2);
  bool transparent = r >= 0;
  std::uint32_t key = static_cast<std::uint32_t>(Nearest_RGB_Color_(r, g, b));
  for (int y = sy1; y <= sy2; ++y) {
    int ty = ty1 + (y - sy1);
    if (ty > ty2) break;
    if (y < 0 || y >= image.height) continue;
    for (int x = sx1; x <= sx2; ++x) {
      int tx = tx1 + (x - sx1);
      if (tx > tx2) break;
      if (x < 0 || x >= image.width) continue;
      std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      if (transparent && p == key) continue;
      Screen_Put(tx, ty, static_cast<int>(p));
    }
  }
}

const Bmp_Image* Bitmap_Or_Report(const char* file) {
  const Bmp_Image* image = Load_Host_Bitmap(file);
  if (!image && g_reported.insert(file ? file : "").second)
    std::fprintf(stderr, "varbx: bitmap %s not found or unreadable\n", file ? file : "(null)");
  return image;
}

}  // namespace

int Bmp_Decode(const unsigned char* data, std::size_t size, Bmp_Image* image) {
  if (!data || !image || size < 26 || data[0] != 'B' || data[1] != 'M') return 0;
  std::uint32_t offset = U32(data + 10);
  std::uint32_t header = U32(data + 14);
  if (header < 12 || 14 + static_cast<std::size_t>(header) > size) return 0;
  long width, height;
  int bits, compression = 0;
  std::uint32_t colours = 0;
  if (header == 12) {  // OS/2 core header
    width = static_cast<std::int16_t>(U16(data + 18));
    height = static_cast<std::int16_t>(U16(data + 20));
    bits = static_cast<int>(U16(data + 24));
  } else {
    if (header < 40) return 0;
    width = static_cast<std::int32_t>(U32(data + 18));
    height = static_cast<std::int32_t>(U32(data + 22));
    bits = static_cast<int>(U16(data + 28));
    compression = static_cast<int>(U32(data + 30));
    colours = U32(data + 46);
  }
  bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > 20000 || height > 20000) return 0;
  if (width * height > 40000000L) return 0;
  // Uncompressed only; 32-bit pictures may name their (standard) masks.
  if (compression != 0 && !(compression == 3 && bits == 32)) return 0;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return 0;

  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    std::uint32_t count = colours ? colours : (1u << bits);
    if (count > 256) return 0;
    std::size_t entry = header == 12 ? 3 : 4;
    std::size_t start = 14 + header + (compression == 3 ? 12 : 0);
    if (start + count * entry > size) return 0;
    for (std::uint32_t k = 0; k < count; ++k) {
      const unsigned char* p = data + start + k * entry;
      palette.push_back((p[2] << 16) | (p[1] << 8) | p[0]);
    }
  }
  std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (offset > size || row_bytes * static_cast<std::size_t>(height) > size - offset) return 0;

  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->pixels.assign(static_cast<std::size_t>(width) * height, 0);
  for (long y = 0; y < height; ++y) {
    const unsigned char* row =
        data + offset + row_bytes * static_cast<std::size_t>(top_down ? y : height - 1 - y);
    std::uint32_t* out = image->pixels.data() + static_cast<std::size_t>(y) * width;
    for (long x = 0; x < width; ++x) {
      std::uint32_t p;
      if (bits == 24 || bits == 32) {
        const unsigned char* q = row + x * (bits / 8);
        p = (q[2] << 16) | (q[1] << 8) | q[0];
      } else {
        long bit = x * bits;
        unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        p = index < palette.size() ? palette[index] : 0;
      }
      out[x] = p;
    }
  }
  return 1;
}

void Set_Host_Data_Folder(const char* folder) { g_data_folder = folder ? folder : ""; }

std::string Find_Host_Data_File(const char* name) {
  if (!name || !*name) return std::string();
  std::string given = Host_Path(name);
  if (given.find('/') != std::string::npos) {
    std::string path = Host_Path_Resolve_Case(given);
    return Host_Path_Exists(path) ? path : std::string();
  }
  std::vector<std::string> folders;
  if (!g_data_folder.empty()) folders.push_back(Host_Path(g_data_folder));
  if (const char* data = KRVGetEnv_("DATA")) folders.push_back(Host_Path(data));
  folders.push_back(Host_Path(Shipped_Data_Folder()));
  for (const std::string& folder : folders) {
    std::string path = Host_Path_Resolve_Case(folder + "/" + given);
    if (Host_Path_Exists(path)) return path;
  }
  return std::string();
}

const Bmp_Image* Load_Host_Bitmap(const char* name) {
  if (!name) return nullptr;
  auto known = g_by_name.find(name);
  if (known != g_by_name.end()) return known->second;
  // The program spells one file in more than one way ("layout.bmp", "Layout.bmp"): each
  // file is read once.
  const Bmp_Image* result = nullptr;
  std::string path = Find_Host_Data_File(name);
  if (!path.empty()) {
    auto loaded = g_images.find(path);
    if (loaded == g_images.end()) {
      std::ifstream in(path, std::ios::binary);
      std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
      auto image = std::make_unique<Bmp_Image>();
      if (!Bmp_Decode(bytes.data(), bytes.size(), image.get())) image.reset();
      loaded = g_images.emplace(path, std::move(image)).first;
    }
    result = loaded->second.get();
  }
  g_by_name[name] = result;
  return result;
}

void Reset_Host_Bitmaps() {
  g_by_name.clear();
  g_images.clear();
  g_reported.clear();
}

int pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int r, int g, int b) {
  const Bmp_Image* image = Bitmap_Or_Report(file);
  if (!image) {
    Draw_Placeholder(x1, y1, x2, y2);
    return 0;
  }
  Copy_Pixels(*image, 0, 0, image->width - 1, image->height - 1, std::min(x1, x2), std::min(y1, y2),
              std::max(x1, x2), std::max(y1, y2), r, g, b);
  return 1;
}

int pxDrawPartialTransparentDIB_(const char* file, int sx1, int sy1, int sx2, int sy2, int tx1,
                                 int ty1, int tx2, int ty2, int, int, int r, int g, int b) {
  const Bmp_Image* image = Bitmap_Or_Report(file);
  if (!image) {
    Draw_Placeholder(tx1, ty1, tx2, ty2);
    return 0;
  }
  Copy_Pixels(*image, sx1, sy1, sx2, sy2, tx1, ty1, tx2, ty2, r, g, b);
  return 1;
}
