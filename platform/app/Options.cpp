/*
 * Turns the command line into a set of options or one error message, and tests the paths named in
 * it. parseOptions reads the arguments from left to right with small readers for values, numbers,
 * sizes and insets, then settles the rules that involve several options. checkOptionPaths comes
 * after it, on options that parsed without error; it is the step that touches the disk, and it may
 * create folders. In both, the first problem found ends the work and its text is what the caller
 * gets, while an empty text means success.
 */
#include "platform/app/Options.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace platform {

// Written by hand beside the parser: names, defaults and limits here have to be kept in step with
// parseOptions, which does not read them from this text.
std::string usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --scene NAME        start in scene NAME instead of the loading scene\n"
           "  --headless          no window: offscreen video, fixed 1/60 s frames, silent audio\n"
           "  --seed N            seed of the random source (default 1); in a window the\n"
           "                      parental gate's questions come from the device instead\n"
           "  --clock HH:MM[:SS]  the local clock (the hall's and the test room's clocks) starts\n"
           "                      at this time and runs on with the frames; default 10:10:00,\n"
           "                      except in a window, which shows the device's time\n"
           "  --offline           report no network\n"
           "  --audience NAME     adverts for \"families\" (child-directed, after consent) or\n"
           "                      \"general\" (the older rules); default: the advert settings\n"
           "  --lang CODE         show the texts in language CODE (en, de, pt-BR, ...; 'device'\n"
           "                      asks the device, which headless runs otherwise skip for en)\n"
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
           "  --size WxH[,WxH...] window size in pixels (default 1500x1000); with --demo, every\n"
           "                      scene is written at each size\n"
           "  --safe-area L,T,R,B insets of the screen's unsafe strips (notches), window pixels\n"
           "  --test-hooks        dumps show what only tests may see (the parental gate's\n"
           "                      answer keys)\n"
           "  --help              this text\n";
}

namespace {

// Empty parts are kept, so "1,,2" gives three parts and an empty text gives one empty part. The
// callers depend on this: the number reader refuses the empty part, and a stray comma becomes an
// error instead of vanishing.
std::vector<std::string> splitList(const std::string& v) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto comma = v.find(',', start);
        out.push_back(v.substr(start, comma == std::string::npos ? std::string::npos
                                                                 : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// The whole text has to be the number: "12px" stops before the end, " 12" and "+12" do not start,
// and a value too big for int sets ec. out is written only on success.
bool whole(const std::string& v, int lo, int hi, int& out) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size() || n < lo || n > hi)
        return false;
    out = n;
    return true;
}

}  // namespace

// A repeated option overrides its earlier value. On an error the options read so far stay in the
// result, partly filled, so the caller must look at error before using them.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Refers to the argument itself, not to index i, so the messages still name the option
        // after value() has moved i on to its value.
        const std::string& a = args[i];
        // Steps i over the value so that the loop does not take it for an option. An empty
        // argument counts as missing.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Reads into long long first, so a number outside the range is refused before it is
        // narrowed. lo and hi must fit the type of out, because the cast does not check.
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
        // "WxH" or "WxH,WxH,...": sides from 16 to 16384 pixels.
        auto sizes = [&](std::vector<std::pair<int, int>>& out) {
            std::string v;
            if (!value(v)) return false;
            // A second --size replaces the first list instead of adding to it.
            out.clear();
            for (const std::string& item : splitList(v)) {
                const auto x = item.find('x');
                int w = 0, h = 0;
                // Split at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails
                // because "600x2" is not a whole number.
                if (x == std::string::npos || !whole(item.substr(0, x), 16, 16384, w) ||
                    !whole(item.substr(x + 1), 16, 16384, h)) {
                    r.error = "option " + a +
                              " needs WIDTHxHEIGHT (16 to 16384 pixels a side, several "
                              "separated by commas), got '" + v + "'";
                    return false;
                }
                out.emplace_back(w, h);
            }
            return true;
        };
        auto insets = [&](std::array<float, 4>& out) {
            std::string v;
            if (!value(v)) return false;
            const auto parts = splitList(v);
            std::array<float, 4> got{};
            bool good = parts.size() == 4;
            // good is tested before parts[k] is read, so a list with fewer than four parts is not
            // read past its end. The values gather in got, and out keeps its old insets when one
            // of them is wrong.
            for (std::size_t k = 0; good && k < 4; ++k) {
                int n = 0;
                good = whole(parts[k], 0, 4096, n);
                got[k] = float(n);
            }
            if (!good) {
                r.error = "option " + a +
                          " needs LEFT,TOP,RIGHT,BOTTOM (whole pixels from 0 to 4096), got '" +
                          v + "'";
                return false;
            }
            out = got;
            return true;
        };
        bool ok = true;
        if (a == "--scene")
            ok = value(o.scene);
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--seed")
            ok = number(o.seed, 0, (1LL << 62));
        else if (a == "--clock") {
            std::string v;
            ok = value(v);
            // The assignment is meant: it stores the parsed time and tests in one go whether there
            // is one.
            if (ok && !(o.clock = parseClockTime(v))) {
                r.error = "option --clock needs a time HH:MM or HH:MM:SS (00:00 to 23:59:59), got '" +
                          v + "'";
                ok = false;
            }
        } else if (a == "--offline")
            o.offline = true;
        else if (a == "--audience") {
            ok = value(o.adAudience);
            if (ok && o.adAudience != "families" && o.adAudience != "general") {
                r.error = "option --audience takes families or general, got '" + o.adAudience + "'";
                ok = false;
            }
        }
        else if (a == "--lang") {
            ok = value(o.lang);
            // The tag names a file of the string tables: letters, digits and dashes only.
            if (ok && (o.lang.size() > 16 ||
                       o.lang.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "0123456789-") != std::string::npos)) {
                r.error = "option --lang needs a language tag such as en or pt-BR, got '" +
                          o.lang + "'";
                ok = false;
            }
        } else if (a == "--data-dir")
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
        else if (a == "--size")
            ok = sizes(o.sizes);
        else if (a == "--safe-area")
            ok = insets(o.safeArea);
        else if (a == "--test-hooks")
            o.testHooks = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else {
            r.error = "unknown option '" + a + "'";
            ok = false;
        }
        if (!ok) return r;
    }
    // Done after the loop so that the order of the arguments does not matter. Any count given to
    // --monkey turns headless on, 0 included; a negative count stands for no random play.
    if (!o.demoDir.empty() || o.monkeyEvents >= 0) o.headless = true;
    // Waits for the end as well, since --demo may come after --size.
    if (o.sizes.size() > 1 && o.demoDir.empty())
        r.error = "option --size takes several sizes only with --demo";
    return r;
}

namespace {

// A folder the run writes into: there already, or made now.
std::string usableFolder(const char* option, const std::string& dir) {
    namespace fs = std::filesystem;
    // The overloads taking an error_code report trouble through ec, so an unreadable path becomes
    // a message and not an exception.
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        return std::string("option ") + option + ": '" + dir + "' is a file, not a folder";
    // create_directories also returns false when the folder is already there, so false alone is no
    // failure; ec has to be set too.
    if (!fs::create_directories(dir, ec) && ec)
        return std::string("option ") + option + ": cannot make the folder '" + dir +
               "' (" + ec.message() + ")";
    return "";
}

}  // namespace

// Returns an empty text when the paths can be used. Folders that are missing are made here and
// stay, even if a later path turns out to be bad.
std::string checkOptionPaths(const AppOptions& o) {
    namespace fs = std::filesystem;
    if (!o.dataDir.empty())
        if (auto e = usableFolder("--data-dir", o.dataDir); !e.empty()) return e;
    if (!o.demoDir.empty())
        if (auto e = usableFolder("--demo", o.demoDir); !e.empty()) return e;
    if (!o.monkeyTrace.empty()) {
        // The trace is written only when a run breaks: find out now that it can be.
        std::error_code ec;
        if (fs::is_directory(o.monkeyTrace, ec))
            return "option --monkey-trace: '" + o.monkeyTrace + "' is a folder, not a file";
        // Has to be asked before the next line, because opening the file for appending creates it.
        const bool existed = fs::exists(o.monkeyTrace, ec);
        // Append mode leaves the content of an earlier trace untouched. The stream is a temporary
        // and closes at the end of this statement, before the file may be removed.
        const bool writable = std::ofstream(o.monkeyTrace, std::ios::app).good();
        // Removes the file only if this test made it, so the check leaves no empty trace behind.
        if (!existed) fs::remove(o.monkeyTrace, ec);
        if (!writable) return "option --monkey-trace: cannot write '" + o.monkeyTrace + "'";
    }
    return "";
}

}  // namespace platform
