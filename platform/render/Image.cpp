/*
 * Pairs the values of three enums with their text names, one table for each specialisation of
 * enumNames.
 */
#include "platform/render/Image.h"

#include "platform/render/Text.h"

namespace platform {

template <>
std::span<const std::pair<const char*, ImageType>> enumNames<ImageType>() {
    // Static because the returned span only points at the table, which must outlive the call.
    static const std::pair<const char*, ImageType> names[] = {
        {"Simple", ImageType::Simple},
        {"Sliced", ImageType::Sliced},
        {"Filled", ImageType::Filled},
    };
    // The span takes its length from the array, so a new row needs no count changed.
    return names;
}

template <>
std::span<const std::pair<const char*, FillMethod>> enumNames<FillMethod>() {
    static const std::pair<const char*, FillMethod> names[] = {
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360},
    };
    return names;
}

// A value added to the enum needs a row here too; the compiler does not report a missing one.
template <>
std::span<const std::pair<const char*, TextAlign>> enumNames<TextAlign>() {
    static const std::pair<const char*, TextAlign> names[] = {
        {"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
        {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
        {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
        {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
        {"LowerRight", TextAlign::LowerRight},
    };
    return names;
}

}  // namespace platform
