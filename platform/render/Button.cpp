/*
 * Turns a click into operations on scene objects and then into listener callbacks. click() walks
 * copies of both lists and hands each scene-data call to runCall(), which resolves the target,
 * picks a component and passes the operation to the registry. A call that cannot be resolved is
 * logged and skipped, and exceptions are caught entry by entry, so one failure does not stop the
 * rest.
 */
#include "platform/render/Button.h"

#include <exception>

#include "platform/core/Runtime.h"

namespace platform {

void UiCall::describe(FieldList& f) {
    f.add("target", &UiCall::target);
    f.add("kind", &UiCall::kind);
    f.add("op", &UiCall::op);
    f.add("arg", &UiCall::arg);
    f.add("argObject", &UiCall::argObject);
}

namespace {

void runCall(Runtime& rt, const Button& from, const UiCall& call) {
    SceneObject* target = call.target.get();
    const std::string where = "Button " + from.object().path() + ": ";
    if (!target) {
        rt.log().error(where + "the target of '" + call.op + "' is gone");
        return;
    }
    if (call.kind == "SceneObject") {
        if (call.op == "SetActive" && call.arg.is_boolean()) {
            target->setActive(call.arg.get<bool>());
        } else {
            rt.log().error(where + "SceneObject has no operation '" + call.op + "' with argument " +
                           describeJson(call.arg));
        }
        return;
    }
    Component* comp = nullptr;
    for (const auto& c : target->components()) {
        if (c->isRemoved()) continue;
        const Component& ref = *c;
        // The component's own kind comes first; otherwise it is looked up by its dynamic type,
        // which typeid finds through the base reference.
        const ComponentKind* k = c->kind() ? c->kind() : rt.registry().findByType(typeid(ref));
        if (!k) continue;
        // With a kind given, the first component of that kind is taken without asking whether it
        // offers the operation.
        if (call.kind.empty() ? k->findOp(call.op) != nullptr : k->name == call.kind) {
            comp = c.get();
            break;
        }
    }
    if (!comp) {
        rt.log().error(where + "no component " + (call.kind.empty() ? "" : call.kind + " ") +
                       "with '" + call.op + "' on " + target->path());
        return;
    }
    OpArg arg{call.arg, call.argObject};
    rt.registry().call(*comp, call.op, arg);
}

}  // namespace

void Button::click() {
    Runtime& rt = runtime();
    // Copies: a call may edit this button's list or destroy the button.
    const auto calls = onClick;
    const auto listeners = listeners_;
    Ref<Button> self(this);
    for (const auto& call : calls) {
        try {
            runCall(rt, *this, call);
        } catch (const std::exception& e) {
            rt.log().error("Button " + object().path() + ": '" + call.op + "' failed: " + e.what());
        }
        // The copied list would survive, but the next round passes *this on, so a vanished button
        // ends the click, listeners included.
        if (!self) return;
    }
    for (const auto& fn : listeners) {
        try {
            fn();
        } catch (const std::exception& e) {
            rt.log().error("Button " + object().path() + ": a click listener failed: " + e.what());
        }
        if (!self) return;
    }
}

Color Button::tint() const {
    // Disabled wins over pressed: a button switched off while held shows the disabled colour.
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Image* Button::graphic() const {
    // A target that is unset or no longer resolves falls back to this object's image.
    if (Image* img = targetGraphic.get()) return img;
    return object().getComponent<Image>();
}

}  // namespace platform
