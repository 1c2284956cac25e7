// Whether the texts of a view area stand whole on the screen, measured with the platform's
// text widths and font heights: a text whose box reaches past the area's right edge, or
// into the box of another item (a button, a value cell, a choice list, a picture, another
// text), is shown cut. Boxes as the layer draws them: a value cell's frame 7 pixels left of
// its text and 7 right of it, a choice list's frame with its arrow 25 pixels right of the
// box width, the glyph of a check box or radio button 20 pixels left of its label.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "ui/viewarea.h"

struct Item_Box {
  int x1, y1, x2, y2;  // content pixels, the right and lower edge outside
  std::string what;
  int baseline = -1;  // texts: the baseline's y
};

inline std::string Item_Name(const View_Item& it) {
  switch (it.type) {
    case VIEW_TEXT: return "text \"" + it.text + "\"";
    case VIEW_CHECK_BOX: return "check box \"" + it.text + "\"";
    case VIEW_RADIO_BUTTON: return "radio button \"" + it.text + "\"";
    case VIEW_VALUE_FIELD: return "value cell at " + std::to_string(it.x1);
    case VIEW_CHOICE_LIST: return "choice list at " + std::to_string(it.x1);
    case VIEW_PICTURE_BUTTON: return "button \"" + it.tooltip + "\"";
    case VIEW_PICTURE: return "picture " + it.text;
    case VIEW_DRAW_AREA: return "drawing at " + std::to_string(it.x1);
    default: return "item";
  }
}

// The box of a text drawn with its baseline at (x, y); bold and shadowed texts are drawn a
// second time one pixel to the right.
inline Item_Box Text_Box(const View_Item& it, int x, int y) {
  const int w = RFont_Text_Width(it.font, it.text.data(), static_cast<int>(it.text.size()));
  return {x,
          y - RFont_Ascent(it.font),
          x + w + (it.style != 0 ? 1 : 0),
          y + RFont_Descent(it.font),
          Item_Name(it),
          y};
}

inline bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The boxes other items may not enter: everything the layer draws in front of the
// background, the texts included.
inline std::vector<Item_Box> Item_Boxes(const Scrollable_View_Area& a) {
  std::vector<Item_Box> out;
  for (const View_Item& it : a.items) {
    const int x = it.x1, y = it.y1;
    switch (it.type) {
      case VIEW_TEXT: out.push_back(Text_Box(it, x, y)); break;
      case VIEW_CHECK_BOX:
      case VIEW_RADIO_BUTTON:
        out.push_back({x - 20, y - 10, x - 7, y + 3, Item_Name(it) + " (its glyph)"});
        if (it.has_label && !Blank(it.text)) out.push_back(Text_Box(it, x, y));
        break;
      case VIEW_VALUE_FIELD:
        out.push_back({x - 7, y - 13, x + View_Value_Width(it) + 8, y + 6, Item_Name(it)});
        break;
      case VIEW_CHOICE_LIST:
        out.push_back(
            {x - 7, y - 13, x + it.box_width + (it.box_width & 1) + 26, y + 6, Item_Name(it)});
        break;
      case VIEW_PICTURE_BUTTON:  // w x h pixels from (x1, y1)
        out.push_back({x, y, it.x2, it.y2, Item_Name(it)});
        break;
      case VIEW_PICTURE:
        // The panel's background strip lies behind everything.
        if (it.text == "layout.bmp") break;
        [[fallthrough]];
      case VIEW_DRAW_AREA:
        out.push_back({std::min(x, it.x2), std::min(y, it.y2), std::max(x, it.x2) + 1,
                       std::max(y, it.y2) + 1, Item_Name(it)});
        break;
      default: break;
    }
  }
  return out;
}

inline bool Boxes_Meet(const Item_Box& a, const Item_Box& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Every text of the area that is shown cut, with what cuts it; empty when all stand whole.
// A text drawn twice at the same place (a label with its shadow) counts once.
inline std::vector<std::string> Cut_Texts(const Scrollable_View_Area& a) {
  const std::vector<Item_Box> boxes = Item_Boxes(a);
  const int width = a.x2 - a.x1;
  std::vector<std::string> out;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Item_Box& t = boxes[i];
    if (t.what.rfind("text", 0) != 0 && t.what.find("glyph") == std::string::npos &&
        t.what.rfind("check box", 0) != 0 && t.what.rfind("radio", 0) != 0)
      continue;
    if (t.x2 > width)
      out.push_back(t.what + " ends at " + std::to_string(t.x2) + ", past the edge at " +
                    std::to_string(width));
    for (size_t j = 0; j < boxes.size(); ++j) {
      const Item_Box& o = boxes[j];
      if (j == i || !Boxes_Meet(t, o)) continue;
      const bool same_place = t.x1 == o.x1 && t.y1 == o.y1;
      if (same_place || (j < i && o.what.rfind("text", 0) == 0)) continue;  // reported once
      // Lines of a paragraph, a subscript: texts meet only on the same baseline.
      if (o.baseline >= 0 && t.baseline >= 0 && o.baseline != t.baseline) continue;
      out.push_back(t.what + " (" + std::to_string(t.x1) + ".." + std::to_string(t.x2) + ", " +
                    std::to_string(t.y1) + ".." + std::to_string(t.y2) + ") runs into " + o.what +
                    " (" + std::to_string(o.x1) + ".." + std::to_string(o.x2) + ", " +
                    std::to_string(o.y1) + ".." + std::to_string(o.y2) + ")");
    }
  }
  return out;
}

// Every value cell of the area that is shown cut: its frame past the area's right edge or
// meeting the box of another item (the next cell, a unit, a button); empty when none is. A
// text is taken word by word (the panel's "l =   m" leaves room for its cell between its
// words) and without its shadow (the pixel right of "l =" lies under the cell's dotted
// frame); an owner-drawn area, which is given more room than it draws, is left out.
inline std::vector<std::string> Cut_Value_Cells(const Scrollable_View_Area& a) {
  std::vector<Item_Box> boxes;
  for (const Item_Box& b : Item_Boxes(a))
    if (b.what.rfind("text", 0) != 0 && b.what.rfind("drawing", 0) != 0) boxes.push_back(b);
  for (const View_Item& it : a.items) {
    if (it.type != VIEW_TEXT) continue;
    for (size_t from = it.text.find_first_not_of(' '); from != std::string::npos;) {
      const size_t to = std::min(it.text.find(' ', from), it.text.size());
      View_Item word;
      word.font = it.font;
      word.text = it.text.substr(from, to - from);
      const int x = it.x1 + RFont_Text_Width(it.font, it.text.data(), static_cast<int>(from));
      Item_Box b = Text_Box(word, x, it.y1);
      b.what = "text \"" + word.text + "\"";
      boxes.push_back(b);
      from = it.text.find_first_not_of(' ', to);
    }
  }
  const int width = a.x2 - a.x1;
  std::vector<std::string> out;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Item_Box& c = boxes[i];
    if (c.what.rfind("value cell", 0) != 0) continue;
    if (c.x2 > width)
      out.push_back(c.what + " ends at " + std::to_string(c.x2) + ", past the edge at " +
                    std::to_string(width));
    for (size_t j = 0; j < boxes.size(); ++j)
      if (j != i && Boxes_Meet(c, boxes[j]))
        out.push_back(c.what + " (" + std::to_string(c.x1) + ".." + std::to_string(c.x2) + ", " +
                      std::to_string(c.y1) + ".." + std::to_string(c.y2) + ") meets " +
                      boxes[j].what + " (" + std::to_string(boxes[j].x1) + ".." +
                      std::to_string(boxes[j].x2) + ")");
  }
  return out;
}
