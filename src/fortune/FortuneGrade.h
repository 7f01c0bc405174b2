#pragma once

#include <string_view>

/// What a drawn fortune shows and sounds like.
struct FortuneGrade {
    /// The grade that the server calls `name`. An unknown one has no picture and no cue.
    static constexpr FortuneGrade Named(std::string_view name)
    {
        constexpr FortuneGrade kGrades[] = {
            {"末吉", "01", "SE_GVG_OMIKUJI_01"}, {"小吉", "02", "SE_GVG_OMIKUJI_01"},
            {"中吉", "03", "SE_GVG_OMIKUJI_01"}, {"吉", "04", "SE_GVG_OMIKUJI_01"},
            {"大吉", "05", "SE_GVG_OMIKUJI_02"},
        };
        for (const FortuneGrade& grade : kGrades) {
            if (grade.name == name) {
                return grade;
            }
        }
        return {};
    }

    std::string_view name;
    std::string_view pictureId;
    std::string_view cue;
};
