#pragma once
// Seams put in at link time (--wrap, for the model tests only) at the program's calls to
// rename, unlink, write and fsync and at Hamlib's radio lifetime calls. The real call is always made; the
// tests can end the process at one, as a crash would, and count the radios Hamlib holds.

#include <string>

namespace vc::test::seams {

// The exit status of a process ended at a seam.
inline constexpr int kCrashed = 86;

enum class FileCall { Rename, Unlink, Write, Sync };

// The process ends at once with kCrashed when it is about to make the call on a path whose file
// name is `name`: a rename's target, the file written or put on disk, or the file a work file
// written or put on disk stands in for ("<name>.xxxxxxxx.new"). An empty name clears it.
void crashAt(FileCall call, const std::string& name);

// Radios made by rig_init and not yet freed by rig_cleanup; radios opened by rig_open and not
// yet closed by rig_close; every radio made so far.
int radiosAlive();
int radiosOpen();
int radiosMade();

}  // namespace vc::test::seams
