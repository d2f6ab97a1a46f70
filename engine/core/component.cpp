#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/task/routine.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// Sizes in steps of 16 bytes up to 1 KiB, each with a free list, and one chunk new blocks are
// cut from; larger components use the heap. Chunks are kept for the whole run: blocks from
// them may be in use anywhere. Under AddressSanitizer every block not handed out is poisoned,
// so a component used after its destruction is still caught (until its block is reused).
class ComponentPool {
 public:
  static constexpr std::size_t kLargest = 1024;

  void* Allocate(std::size_t size) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t bytes = Rounded(size);
    Block*& free = free_[bytes / kStep - 1];
    if (free != nullptr) {
      Block* p = free;
      ASAN_UNPOISON_MEMORY_REGION(p, bytes);
      free = p->next;
      return p;
    }
    if (left_ < bytes) {
      next_ = static_cast<char*>(::operator new(kChunk));
      chunks_.push_back(next_);
      left_ = kChunk;
      ASAN_POISON_MEMORY_REGION(next_, kChunk);
    }
    void* p = next_;
    next_ += bytes;
    left_ -= bytes;
    ASAN_UNPOISON_MEMORY_REGION(p, bytes);
    return p;
  }

  void Free(void* p, std::size_t size) noexcept {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t bytes = Rounded(size);
    Block*& free = free_[bytes / kStep - 1];
    free = new (p) Block{free};
    ASAN_POISON_MEMORY_REGION(p, bytes);
  }

 private:
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kChunk = 64 * 1024;
  [[nodiscard]] static std::size_t Rounded(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + kStep - 1) / kStep * kStep;
  }

  // A free block holds the link to the next one of its size.
  struct Block {
    Block* next;
  };
  // Components are made on the main thread; the lock is for the odd one made elsewhere.
  std::mutex mutex_;
  std::array<Block*, kLargest / kStep> free_{};
  std::vector<void*> chunks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

ComponentPool& Pool() {
  // Never destroyed: a component may outlive the program's other static objects.
  static ComponentPool* const pool = new ComponentPool();
  return *pool;
}

}  // namespace

void* Component::operator new(std::size_t size) {
  return size <= ComponentPool::kLargest ? Pool().Allocate(size) : ::operator new(size);
}

void Component::operator delete(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  if (size <= ComponentPool::kLargest) {
    Pool().Free(p, size);
  } else {
    ::operator delete(p, size);
  }
}

void* Component::operator new(std::size_t size, std::align_val_t align) {
  return ::operator new(size, align);
}

void Component::operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
  ::operator delete(p, size, align);
}

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (World* world = World::TryCurrent(); world != nullptr && gameObject_ != nullptr)
    world->OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (World* world = World::TryCurrent()) world->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (World* world = World::TryCurrent()) world->routines().StopOwnedBy(this);
}

void Component::CopyDesignFrom(const Component& source) {
  enabled_ = source.enabled_;
}

}  // namespace engine
