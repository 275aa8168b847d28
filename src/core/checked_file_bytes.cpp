// The known bytes of a character's files, served to the loaders at entry.
#include "core/checked_file_bytes.h"

#include <cstring>
#include <utility>

#include "core/file_utils.h"

namespace {

// Bytes are keyed by the file's identity on the disk, not by its path. A file replaced or
// rewritten since then no longer matches and is read from the disk.
struct HeldBytes {
  FileIdentity identity;
  std::vector<uint8_t> bytes;
};
std::vector<HeldBytes> held;
bool keeping = false;

// Holds at most one entry per identity: holding the same file again replaces its bytes.
void hold(const FileIdentity& identity, std::vector<uint8_t> bytes) {
  // An empty file has nothing to serve; a memory stream needs one byte at least.
  if (!keeping || bytes.empty()) return;
  for (HeldBytes& h : held) {
    if (h.identity == identity) {
      h.bytes = std::move(bytes);
      return;
    }
  }
  held.push_back(HeldBytes{identity, std::move(bytes)});
}

// The identity is taken afresh on each call, so any change to the file after its bytes were held
// makes this return null.
const HeldBytes* held_for(const char* path) {
  FileIdentity now;
  if (!file_identity(path, now)) return nullptr;
  for (const HeldBytes& h : held) {
    if (h.identity == now) return &h;
  }
  return nullptr;
}

}  // namespace

void keep_entry_bytes() {
  // Bytes kept from any earlier entry are let go before keeping starts.
  held = {};
  keeping = true;
}

void hold_checked_bytes(int fd, std::vector<uint8_t> bytes) {
  FileIdentity identity;
  if (open_file_identity(fd, identity)) hold(identity, std::move(bytes));
}

void hold_written_bytes(const char* path, const void* data, std::size_t size) {
  FileIdentity identity;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (file_identity(path, identity)) hold(identity, std::vector<uint8_t>(bytes, bytes + size));
}

bool holds_known_bytes(const char* path, const void* data, std::size_t size) {
  const HeldBytes* h = held_for(path);
  return h != nullptr && h->bytes.size() == size && std::memcmp(h->bytes.data(), data, size) == 0;
}

bool file_holds_these_bytes(const char* path, const void* data, std::size_t size) {
  // When bytes are held for the file, they alone decide the answer and the disk is not read.
  if (held_for(path) != nullptr) return holds_known_bytes(path, data, size);
  return file_holds_exactly(path, data, size);
}

std::FILE* open_checked_file(const char* path) {
  // fmemopen reads the held vector in place, so the stream must be closed before drop_entry_bytes,
  // or before another hold of the same identity replaces those bytes.
  if (const HeldBytes* h = held_for(path)) return fmemopen(const_cast<uint8_t*>(h->bytes.data()), h->bytes.size(), "r");
  return std::fopen(path, "rb");
}

void drop_entry_bytes() {
  held = {};
  keeping = false;
}
