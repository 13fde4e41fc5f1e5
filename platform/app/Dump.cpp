/*
 * Turns the live runtime into one JSON value. dumpRuntime walks the scenes and hands their root
 * objects to dumpObject, which calls itself for the children, so the nesting of the output follows
 * the nesting of the scene. Destroyed objects and removed components are left out on the way down,
 * and withTestHooks is passed along unchanged to the field writer. Time, settings and log lines
 * are added beside the scenes.
 */
#include "platform/app/Dump.h"

#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

namespace {
Json vec(const glm::vec3& v) {
    return Json::array({v.x, v.y, v.z});
}
}  // namespace

Json dumpObject(const SceneObject& o, bool withTestHooks) {
    Json j;
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["layer"] = o.layer();
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["sibling"] = o.siblingIndex();
    // The parent is given as a path, not as a nested object: dumping it here would come back down
    // to this object and recurse without end.
    j["parent"] = o.parent() ? Json(o.parent()->path()) : Json(nullptr);
    j["position"] = vec(o.position());
    j["localPosition"] = vec(o.localPosition());
    j["localEuler"] = vec(o.localEuler());
    j["localScale"] = vec(o.localScale());
    if (o.hasRect()) j["size"] = Json::array({o.rectSize().x, o.rectSize().y});
    Json comps = Json::array();
    for (const auto& c : o.components()) {
        if (c->isRemoved()) continue;
        Json cj;
        cj["kind"] = c->kindName().empty() ? std::string("?") : c->kindName();
        cj["enabled"] = c->enabled();
        // A component without a kind gets no "fields" key at all, so a reader of the dump must
        // treat that key as optional, like "size" above.
        if (c->kind()) cj["fields"] = c->kind()->fields.writeAll(c.get(), withTestHooks);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json kids = Json::array();
    for (const auto& ch : o.children())
        if (!ch->isDestroyed()) kids.push_back(dumpObject(*ch, withTestHooks));
    j["children"] = std::move(kids);
    return j;
}

Json dumpRuntime(Runtime& rt, bool withTestHooks) {
    Json out;
    Json scenes = Json::array();
    for (Scene* s : rt.scenes()) {
        Json sj;
        sj["name"] = s->name();
        sj["active"] = s == rt.activeScene();
        Json roots = Json::array();
        for (const auto& r : s->roots())
            if (!r->isDestroyed()) roots.push_back(dumpObject(*r, withTestHooks));
        sj["objects"] = std::move(roots);
        scenes.push_back(std::move(sj));
    }
    out["scenes"] = std::move(scenes);
    out["time"] = rt.time().time();
    out["frame"] = rt.time().frameCount();
    Json settings = Json::object();
    for (const auto& [k, v] : platform::settings(rt).all()) settings[k] = v;
    out["settings"] = std::move(settings);
    Json lines = Json::array();
    for (const auto& l : rt.log().lines())
        lines.push_back(
            Json{{"level", l.level == LogLevel::Error ? "error" : "debug"}, {"text", l.text}});
    out["log"] = std::move(lines);
    return out;
}

}  // namespace platform
