#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Types.h"

// A component owns the components created with it as owner and destroys them, last
// created first, when it is destroyed itself.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& name) { FName = name; }
  const std::vector<TComponent*>& Components() const { return FComponents; }
  // Creates a T owned by this component, in place of the one of that type it owns
  // already: a window opened again from another replaces the earlier one.
  template <class T, class... TArgs>
  T& ReplaceOwned(TArgs&&... args) {
    delete FindOwned<T>();
    return *new T(this, std::forward<TArgs>(args)...);
  }
  // The first component of type T that this one owns; none when it owns none.
  template <class T>
  T* FindOwned() const {
    for (TComponent* component : FComponents)
      if (auto* owned = dynamic_cast<T*>(component)) return owned;
    return nullptr;
  }

  // While a form description loads, controls skip their resize reactions.
  bool Loading() const { return FLoading; }
  void SetLoading(bool loading) { FLoading = loading; }

 protected:
  void DestroyComponents();

 private:
  TComponent* FOwner;
  std::string FName;
  bool FLoading = false;
  std::vector<TComponent*> FComponents;
};
