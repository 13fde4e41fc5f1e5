#pragma once
// An SQLite file system over the real one that fails the way a full disk or a read-only folder
// does, made the default while it lives: the stores' own code meets the fault, and nothing
// fills the real disk or needs privileges to mount one. It can also kill its process at a chosen
// change to the disk, for the kill tests. Close every connection opened under it before it goes.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace testkit {

class FaultVfs {
  public:
    enum class Fault {
        None,
        DiskFull,  // every write to a file fails with SQLITE_FULL (files can still be made)
        ReadOnly,  // no new file can be made and no file written
    };

    FaultVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_.iVersion = 2;
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "hospital-fault";
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        vfs_.xDelete = [](sqlite3_vfs* v, const char* n, int s) {
            self(v).changing();
            return self(v).real_->xDelete(self(v).real_, n, s);
        };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* out) {
            return self(v).real_->xAccess(self(v).real_, n, f, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
            return self(v).real_->xFullPathname(self(v).real_, n, size, out);
        };
        vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
            return self(v).real_->xRandomness(self(v).real_, n, out);
        };
        vfs_.xSleep = [](sqlite3_vfs* v, int us) { return self(v).real_->xSleep(self(v).real_, us); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* t) {
            return self(v).real_->xCurrentTime(self(v).real_, t);
        };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return self(v).real_->xGetLastError(self(v).real_, n, out);
        };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* t) {
            return self(v).real_->xCurrentTimeInt64(self(v).real_, t);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    void set(Fault f) { fault_ = f; }
    // From now on, the process kills itself with SIGKILL just before the `n`th change to the
    // disk (a write, truncation, sync or deletion of a file; 1 is the next one); 0 never.
    void killAtChange(long n) {
        killAt_ = n;
        changes_ = 0;
    }
    long changes() const { return changes_; }

  private:
    // base comes first so that SQLite's sqlite3_file pointer is also a File pointer; the real
    // file's own struct starts right behind, at this + 1.
    struct File {
        sqlite3_file base;
        FaultVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static FaultVfs& self(sqlite3_vfs* v) { return *static_cast<FaultVfs*>(v->pAppData); }
    static File& file(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return file(f).real(); }

    static int open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags,
                    int* outFlags) {
        FaultVfs& me = self(v);
        File& ff = file(f);
        // SQLite calls xClose on a file whose pMethods is set even when its open failed, so a
        // refused open has to leave this null.
        ff.base.pMethods = nullptr;
        ff.owner = &me;
        // Checks only opens that may create the file. An existing one goes on to the real open and
        // fails at its first write; a missing one, or a null name (a temporary file), is refused
        // here.
        if (me.fault_ == Fault::ReadOnly && (flags & SQLITE_OPEN_CREATE)) {
            int exists = 0;
            if (name) me.real_->xAccess(me.real_, name, SQLITE_ACCESS_EXISTS, &exists);
            if (!name || !exists) return SQLITE_CANTOPEN;
        }
        const int rc = me.real_->xOpen(me.real_, name, ff.real(), flags, outFlags);
        if (rc == SQLITE_OK) ff.base.pMethods = &methods();
        return rc;
    }

    static const sqlite3_io_methods& methods();


    void changing() {
        if (++changes_ == killAt_) ::kill(::getpid(), SIGKILL);
    }

    sqlite3_vfs* real_ = nullptr;
    long killAt_ = 0, changes_ = 0;
    sqlite3_vfs vfs_{};
    Fault fault_ = Fault::None;
};

inline const sqlite3_io_methods& FaultVfs::methods() {
    static const sqlite3_io_methods m = {
        1,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
            return real(f)->pMethods->xRead(real(f), buf, n, at);
        },
        [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
            file(f).owner->changing();
            switch (file(f).owner->fault_) {
                case Fault::DiskFull:
                    return SQLITE_FULL;
                case Fault::ReadOnly:
                    return SQLITE_READONLY;
                case Fault::None:
                    break;
            }
            return real(f)->pMethods->xWrite(real(f), buf, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
            file(f).owner->changing();
            return real(f)->pMethods->xTruncate(real(f), size);
        },
        [](sqlite3_file* f, int flags) {
            file(f).owner->changing();
            return real(f)->pMethods->xSync(real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        },
        [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return m;
}

}  // namespace testkit
