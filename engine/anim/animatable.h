#pragma once
// Components whose float properties clips may key (for example a virtual camera's noise gains,
// which a camera-shake clip drives). A clip's float curve names a property; when the clip is
// bound to an object, the first component on the curve's target object that knows the name
// gives the address to write, once.

#include <string_view>

namespace engine {

class AnimatableProperties {
 public:
  // Address of the named float property, or null when this component has none of that name.
  // The address must stay valid for the component's lifetime.
  [[nodiscard]] virtual float* FindAnimatableFloat(std::string_view property) = 0;

 protected:
  ~AnimatableProperties() = default;
};

}  // namespace engine
