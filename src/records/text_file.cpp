#include "records/text_file.h"

#include "records/bounded_read.h"
#include "records/system_file.h"
#include "records/work_files.h"

namespace vc {
namespace {

using system_file::OpenFile;

// What a file of `size` bytes needs before a line can follow it: nothing when it is empty or
// ends in LF, the LF after a lone CR, a whole CR LF after a last line without a line end (a
// file edited by hand often ends so, and the new line must not be glued to that last one).
Result<std::string_view> lineEndOwed(OpenFile& file, std::uint64_t size, const std::string& name) {
  Result<std::string_view> owed;
  if (size == 0) return owed;
  Result<char> last = system_file::byteAt(file, size - 1, name);
  if (!last.ok()) owed.error = last.error;
  else if (last.value == '\r') owed.value = "\n";
  else if (last.value != '\n') owed.value = kLineEnd;
  return owed;
}

// Creates a new, empty work file beside `target`, under a name no other file has. The file is
// made by this call and no other: whatever stands at a name already, a file or a link planted
// there, is never opened or followed. `work` is left empty when no work file was made.
Result<OpenFile> createWorkFile(const std::filesystem::path& target, std::filesystem::path& work,
                                const std::string& name) {
  Result<OpenFile> created;
  for (int attempt = 0; attempt < 100; ++attempt) {
    work = randomWorkFileName(target);
    bool nameTaken = false;
    created = system_file::createNew(work, name, nameTaken);
    if (created.ok()) return created;
    if (!nameTaken) break;
  }
  work.clear();  // no work file of ours to remove later
  return created;
}

// True when the first line of `bytes` ends in a carriage return alone. Only the first line is
// looked at: the files are read on every Tab.
bool firstLineEndIsLoneCr(std::string_view bytes) {
  const std::size_t lf = bytes.find('\n');
  const std::size_t cr = bytes.substr(0, lf).find('\r');
  return cr != std::string_view::npos && cr + 1 != lf;
}

// Every carriage return alone followed by the line feed it lacks.
std::string withLoneCrsEnded(std::string_view bytes) {
  std::string ended;
  ended.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    ended += bytes[i];
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ended += '\n';
  }
  return ended;
}

}  // namespace

// Lines end in CR LF or LF as they stand. A file whose first line ends in a carriage return
// alone (as some editors save) has every lone carriage return read as CR LF, so that it reads
// like any other, lines the program appended to it since included.
Result<std::string> readWholeFile(const DataFolder& folder, const std::string& name, std::size_t sizeLimit) {
  Result<std::string> result = readRegularFile(folder.file(name), name, sizeLimit);
  if (result.value.starts_with(kUtf8ByteOrderMark)) result.value.erase(0, kUtf8ByteOrderMark.size());
  if (firstLineEndIsLoneCr(result.value)) result.value = withLoneCrsEnded(result.value);
  return result;
}

Failure appendToFile(const DataFolder& folder, const std::string& name, std::string_view lines) {
  Result<OpenFile> opened = system_file::openToAppend(folder.file(name), name);
  if (!opened.ok()) return opened.error;
  OpenFile& file = opened.value;
  Result<std::uint64_t> size = system_file::sizeOf(file, name);
  Failure failure = size.error;
  Result<std::string_view> owed;
  if (!failure) failure = (owed = lineEndOwed(file, size.value, name)).error;
  if (!failure) {
    std::string bytes(owed.value);
    bytes += lines;
    failure = system_file::writeAll(file, bytes, name);
    if (!failure) failure = system_file::putOnDisk(file, name);
    // A full disk may take part of the bytes before it refuses the rest: that part is taken
    // back, so the file is as it was and the next append does not land on a torn line.
    if (failure && !system_file::truncate(file, size.value, name)) system_file::putOnDisk(file, name);
  }
  // Once the bytes are on disk the append has happened; a complaint from close must not make
  // the operator append them a second time.
  file.close(name);
  return failure;
}

Failure replaceFile(const DataFolder& folder, const std::string& name, std::string_view bytes, Spelling spelling) {
  FileReplacements replacement(folder);
  replacement.write(name, bytes, spelling);
  return replacement.install(name);
}

void FileReplacements::write(const std::string& name, std::string_view bytes, Spelling spelling) {
  WorkFile& file = files_.emplace_back();
  file.name = name;
  file.target = spelling == Spelling::Exactly ? folder_.exactly(name) : folder_.file(name);
  Result<OpenFile> created = createWorkFile(file.target, file.work, name);
  if (!created.ok()) {
    file.failure = created.error;
    return;
  }
  file.file = std::move(created.value);
  file.failure = system_file::writeAll(file.file, bytes, name);
  synced_ = false;
}

// Every work file's data is handed to the disk before the first wait, so that one journal
// commit covers them all and the waits after the first find their files written already.
void FileReplacements::sync() {
  for (WorkFile& file : files_)
    if (file.file.isOpen() && !file.failure) system_file::startWriteBack(file.file);
  for (WorkFile& file : files_) {
    if (!file.file.isOpen()) continue;
    if (!file.failure) file.failure = system_file::putDataOnDisk(file.file, file.name);
    finish(file);
  }
  synced_ = true;
}

void FileReplacements::finish(WorkFile& file) {
  Failure closed = file.file.close(file.name);
  if (!file.failure) file.failure = closed;
}

Failure FileReplacements::install(const std::string& name) {
  if (!synced_) sync();
  for (WorkFile& file : files_) {
    if (file.name != name || file.installed) continue;
    file.installed = true;
    if (!file.failure) file.failure = system_file::replaceWith(file.work, file.target, name);
    if (file.failure && !file.work.empty()) system_file::remove(file.work, name);
    return file.failure;
  }
  return std::nullopt;
}

FileReplacements::~FileReplacements() {
  for (WorkFile& file : files_) {
    if (file.file.isOpen()) finish(file);
    if (!file.installed && !file.work.empty()) system_file::remove(file.work, file.name);
  }
}

Failure touchFile(const DataFolder& folder, const std::string& name) {
  Result<OpenFile> file = system_file::openToAppend(folder.file(name), name);
  if (!file.ok()) return file.error;
  file.value.close(name);
  return std::nullopt;
}

Failure removeFile(const DataFolder& folder, const std::string& name) {
  return system_file::remove(folder.file(name), name);
}

}  // namespace vc
