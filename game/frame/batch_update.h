#pragma once
// The operation the batched update calls (UpdateManager).

namespace game {

class IBatchUpdate {
 public:
  virtual ~IBatchUpdate() = default;
  virtual void BatchUpdate() = 0;

 protected:
  IBatchUpdate() = default;
  IBatchUpdate(const IBatchUpdate&) = default;
  IBatchUpdate& operator=(const IBatchUpdate&) = default;
};

}  // namespace game
