// platform/events.h — TNotifyEvent, the handler type of component events such as OnChange.
//
//   platform::TNotifyEvent onChange([&](platform::TComponent* Sender) { Refresh(Sender); },
//                                   "Word1Change");   // the name form files store it under
//   if (onChange) onChange(word);                     // calls the handler with the sender
//
//   class TMainForm { public: void WordChange(platform::TComponent* Sender); };
//   platform::TNotifyEvent bound(&form, &TMainForm::WordChange, "WordChange");  // a bound method
//
// A default-constructed event is unassigned: it tests false and calling it does nothing.
// The name says how a form file refers to the handler; an event with an empty name is never
// written. A form reader resolves the stored names through a THandlerTable.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace platform {

class TComponent;

class TNotifyEvent {
 public:
  using THandler = std::function<void(TComponent* Sender)>;

  TNotifyEvent() = default;
  explicit TNotifyEvent(THandler handler, std::string name = {})
      : handler_(std::move(handler)), name_(std::move(name)) {}

  // A method bound to its object, the object kept by pointer (it must outlive the event).
  template <class T>
  TNotifyEvent(T* object, void (T::*method)(TComponent*), std::string name = {})
      : handler_([object, method](TComponent* Sender) { (object->*method)(Sender); }), name_(std::move(name)) {}

  explicit operator bool() const noexcept { return static_cast<bool>(handler_); }
  void operator()(TComponent* Sender) const {
    if (handler_) handler_(Sender);
  }

  const std::string& Name() const noexcept { return name_; }
  const THandler& Handler() const noexcept { return handler_; }

 private:
  THandler handler_;
  std::string name_;
};

// The handlers a form reader may assign, by the names that form files use.
using THandlerTable = std::map<std::string, TNotifyEvent, std::less<>>;

}  // namespace platform
