#pragma once

namespace kaznel {

// Gives the file open as `to` exactly the access list ("system.posix_acl_access") and the
// user extended attributes ("user.*") of the file open as `from`: an access list `to` got
// from its folder's default list is removed when `from` has none. `from` may be an O_PATH
// descriptor. Call it before setting the mode, which the access list changes. True when
// `to` carries them all afterwards (a file system without extended attributes has none to
// carry); false with errno set when one could not be read or given.
bool CopyAccessAttributes(int from, int to);

// True when the files open as `a` and `b` have the same access list, byte for byte (both
// none counts as the same).
bool SameAccessList(int a, int b);

}  // namespace kaznel
