/*
 * Makes a copy of SQLite's default file system the new default for as long as the object lives, so
 * the code under test runs on it unchanged. SQLite calls Open for each file; Open has the real
 * file system open its file in the memory behind File, then installs a method table that passes
 * calls on to it. Writes and growing shared memory first look at `full`, which they reach through
 * Self(), so the flag takes effect on files that are already open.
 */
#pragma once
// A SQLite file system over the default one that answers writes as a full disk would, while
// `full` is set: for tests of a disk that fills up and is freed again.

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace store_test {

class FullDiskVfs {
 public:
  // Becomes the default file system until destroyed.
  FullDiskVfs() {
    // Looked up before registering, or the default found could be this object itself and Open
    // would call itself without end.
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "full-disk";
    // SQLite allocates this many bytes per file: our File first, then the room the real file
    // system asks for.
    vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
    Self() = this;
  }
  // Connections keep pointers to vfs_, so they must be closed before this runs. Registering base_
  // again makes it the default.
  ~FullDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
    Self() = nullptr;
  }
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  std::atomic<bool> full{false};

 private:
  struct File {
    sqlite3_file base;                  // our methods
    sqlite3_file* real;                 // the default file system's file, right after us
    sqlite3_io_methods methods;
  };
  // The method table holds plain C function pointers, so its lambdas cannot capture the object and
  // find it here instead. One pointer means one instance at a time.
  static FullDiskVfs*& Self() {
    static FullDiskVfs* self = nullptr;
    return self;
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static bool Full() { return Self() != nullptr && Self()->full.load(); }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    std::memset(file, 0, sizeof(File));
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    int rc = self->base_->xOpen(self->base_, name, file->real, flags, outFlags);
    // The real open failed and left no file to close. base.pMethods is still null from the memset,
    // which tells SQLite not to call xClose.
    if (file->real->pMethods == nullptr) return rc;
    file->methods = *file->real->pMethods;
    const sqlite3_io_methods& m = *file->real->pMethods;
    file->methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    file->methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xRead(Real(f), p, n, o);
    };
    file->methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
      return Full() ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), p, n, o);
    };
    file->methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    file->methods.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    file->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    file->methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    file->methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    file->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    file->methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    file->methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    file->methods.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    // An older table has no valid entries beyond its own version, so these are replaced only from
    // version 2 on, and those below from version 3.
    if (m.iVersion >= 2) {
      // A new lock file needs room; one that exists already maps as usual.
      file->methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        if (Full() && extend) return SQLITE_IOERR_SHMSIZE;
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
      };
      file->methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
        return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
      };
      file->methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      file->methods.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); };
    }
    if (m.iVersion >= 3) {
      file->methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return Real(f)->pMethods->xFetch(Real(f), o, n, p);
      };
      file->methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
        return Real(f)->pMethods->xUnfetch(Real(f), o, p);
      };
    }
    file->base.pMethods = &file->methods;
    return rc;
  }

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
};

}  // namespace store_test
