/*
 * Checks Drive_Readable and Start_Folder on a bare drive list, without a dialog or a tree, looking
 * at the result and at whether the list announced a change.
 */
#include "folder_choice.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <string>
#include <utility>

namespace qv::exchange_dialog {
namespace {

// A drive list of the root and a drive that cannot be read, counting the
// changes it announces.
struct Drives {
  Drives() {
    list.addItem(QDir::rootPath(), QDir::rootPath());
    list.addItem("gone", "/no/such/drive/of/this/machine");
    // Connected after both items are in, so the list choosing its first item by itself is not
    // counted.
    QObject::connect(&list, &QComboBox::currentIndexChanged, [this] { ++announced; });
  }
  QComboBox list;
  int announced = 0;
};

TEST(FolderChoiceTest, AnUnreadableDriveGoesBackQuietlyToTheDriveOfTheFolder) {
  Drives drives;
  drives.list.setCurrentIndex(1);  // as the analyst chooses it
  // Drops the change made by the choice above, leaving only what Drive_Readable announces.
  drives.announced = 0;

  EXPECT_FALSE(Drive_Readable(drives.list, 1, QDir::rootPath()));
  EXPECT_EQ(drives.list.currentIndex(), 0);
  EXPECT_EQ(drives.announced, 0);

  EXPECT_TRUE(Drive_Readable(drives.list, 0, QDir::rootPath()));
  EXPECT_EQ(drives.list.currentIndex(), 0);
}

TEST(FolderChoiceTest, TheStartIsTheProgramFolderWhenItExistsElseTheCurrentOne) {
  for (const auto& [app_path, expected] : {std::pair{std::string(), QDir::currentPath()},
                                           std::pair{std::string("/no/such/program/folder"), QDir::currentPath()},
                                           std::pair{QDir::rootPath().toStdString(), QDir::rootPath()}}) {
    Drives drives;
    // Begins on the unreadable drive, so for the root folder the list has to move from item 1 to
    // item 0, and a count of 0 shows that the move was silent.
    drives.list.setCurrentIndex(1);
    drives.announced = 0;
    EXPECT_EQ(Start_Folder(app_path, drives.list), QDir(expected).absolutePath()) << app_path;
    EXPECT_EQ(drives.announced, 0) << app_path;
  }
}

}  // namespace
}  // namespace qv::exchange_dialog
