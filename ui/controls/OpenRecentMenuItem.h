// An item of File > Open Recent: shows one remembered file's full path and asks the application
// to open that file when chosen.
#pragma once

#include <QAction>

#include <filesystem>
#include <memory>

class OpenRecentMenuItem : public QAction {
  Q_OBJECT

 public:
  using FileRef = std::shared_ptr<const std::filesystem::path>;

  // Raises NilObjectException for an absent file.
  explicit OpenRecentMenuItem(FileRef file, QObject* parent = nullptr);
  // A new item for the same file object.
  OpenRecentMenuItem(const OpenRecentMenuItem& other);
  OpenRecentMenuItem& operator=(const OpenRecentMenuItem&) = delete;

  FileRef GetFolderItem() const { return mFile; }
  // A copy of this item (the caller owns it), sharing the file object.
  OpenRecentMenuItem* Clone() const;

 private:
  void Action();
  FileRef mFile;
};
