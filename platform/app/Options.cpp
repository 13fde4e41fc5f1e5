#include "platform/app/Options.h"

#include <charconv>

namespace platform {

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --scene NAME        start in scene NAME instead of the loading scene\n"
           "  --headless          no window: offscreen video, fixed 1/60 s frames, silent audio\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --offline           report no network\n"
           "  --data-dir DIR      keep settings and queues in DIR\n"
           "  --fresh-data        empty the data folder first\n"
           "  --script FILE       play the commands of FILE (see tests/scripts)\n"
           "  --demo DIR          headless demo: visit the scenes and write screenshots to DIR\n"
           "  --frames N          headless: stop after N frames\n"
           "  --monkey N          headless random play of N events (with --scene, or --script\n"
           "                      as the way in); stops non-zero at the first broken invariant\n"
           "  --monkey-allow FILE error lines random play accepts (one pattern a line, * = any)\n"
           "  --monkey-trace FILE random play: write the commands of a broken run to FILE\n"
           "  --monkey-focus NAME random play: the scene to keep returning to\n"
           "  --print-analytics   print the queued analytics events and exit\n"
           "  --draw              headless: draw every frame, as a window would\n"
           "  --report-first-frame  print 'first frame drawn NS' (steady clock, ns) once drawn;\n"
           "                      in a window also the frames run and presented on closing\n"
           "  --help              this text\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](auto& out, long long lo, long long hi) {
            std::string v;
            if (!value(v)) return false;
            long long n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size() || n < lo || n > hi) {
                r.error = "option " + a + " needs a whole number from " + std::to_string(lo) +
                          " to " + std::to_string(hi) + ", got '" + v + "'";
                return false;
            }
            out = static_cast<std::remove_reference_t<decltype(out)>>(n);
            return true;
        };
        bool ok = true;
        if (a == "--scene")
            ok = value(o.scene);
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--seed")
            ok = number(o.seed, 0, (1LL << 62));
        else if (a == "--offline")
            o.offline = true;
        else if (a == "--data-dir")
            ok = value(o.dataDir);
        else if (a == "--fresh-data")
            o.freshData = true;
        else if (a == "--script")
            ok = value(o.script);
        else if (a == "--demo")
            ok = value(o.demoDir);
        else if (a == "--frames")
            ok = number(o.frames, 0, 100000000);
        else if (a == "--monkey")
            ok = number(o.monkeyEvents, 0, 100000000);
        else if (a == "--monkey-allow")
            ok = value(o.monkeyAllow);
        else if (a == "--monkey-trace")
            ok = value(o.monkeyTrace);
        else if (a == "--monkey-focus")
            ok = value(o.monkeyFocus);
        else if (a == "--print-analytics")
            o.printAnalytics = true;
        else if (a == "--draw")
            o.draw = true;
        else if (a == "--report-first-frame")
            o.reportFirstFrame = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else {
            r.error = "unknown option '" + a + "'";
            ok = false;
        }
        if (!ok) return r;
    }
    if (!o.demoDir.empty() || o.monkeyEvents >= 0) o.headless = true;
    return r;
}

}  // namespace platform
