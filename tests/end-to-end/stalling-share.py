"""A file system that stops answering, as a dead network share does: it
serves a few list files from memory, and a read of the files named to stall
(or a listing of the folder) waits until a file named to release them
appears, or for good.

    stalling-share.py MOUNT RELEASE [--stall NAME]... [--stall-listing] NAME=TEXT...
"""

import argparse
import errno
import os
import stat
import sys
import time

from fusepy import FUSE, FuseOSError, Operations


class StallingShare(Operations):
    def __init__(self, files, stalled, stall_listing, release):
        self.files = files
        self.stalled = stalled
        self.stall_listing = stall_listing
        self.release = release

    def wait(self):
        while not os.path.exists(self.release):
            time.sleep(0.05)

    def getattr(self, path, fh=None):
        if path == "/":
            return dict(st_mode=stat.S_IFDIR | 0o755, st_nlink=2)
        name = path[1:]
        if name in self.files:
            return dict(st_mode=stat.S_IFREG | 0o644, st_nlink=1, st_size=len(self.files[name]))
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        if self.stall_listing:
            self.wait()
        return [".", ".."] + list(self.files)

    def read(self, path, size, offset, fh):
        name = path[1:]
        if name in self.stalled:
            self.wait()
        return self.files[name][offset:offset + size]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mount")
    parser.add_argument("release")
    parser.add_argument("--stall", action="append", default=[])
    parser.add_argument("--stall-listing", action="store_true")
    parser.add_argument("files", nargs="*")
    args = parser.parse_intermixed_args()
    files = {}
    for named_text in args.files:
        name, _, text = named_text.partition("=")
        files[name] = text.replace("\\r\\n", "\r\n").encode("cp1252")
    FUSE(StallingShare(files, set(args.stall), args.stall_listing, args.release), args.mount,
         foreground=True, nothreads=False)


if __name__ == "__main__":
    sys.exit(main())
