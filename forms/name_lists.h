#pragma once
// Trees and lists of company and subsidiary names show every name whole: the
// column takes the width of the longest name, never cut short ("DEM..."),
// and a horizontal scroll bar reaches what the box is too narrow to show.

class QComboBox;
class QListView;
class QTreeView;

namespace qv {

// Room, in average characters, that a box of names is designed to show
// without scrolling.
inline constexpr int kNameBoxChars = 32;

void Show_Whole_Names(QTreeView& tree);
// A tree of names as wide as the widest name it holds, every level opened,
// up to `most_chars` average characters (wider names scroll): the tree is
// filled first. Its window grows with it where needed.
inline constexpr int kWideNameChars = 64;
void Fit_Width_To_Names(QTreeView& tree, int most_chars = kWideNameChars);
void Show_Whole_Names(QListView& list);
// A name box with a list: the box shows kNameBoxChars characters, its list
// as wide as its longest entry.
void Show_Whole_Names(QComboBox& box);

}  // namespace qv
