// A list with the texts of real jobs for the report's pages: an object of 150 characters,
// upper-case titles of 43, long notes and names, the summary over two pages.
#pragma once

#include <string>

#include "jobs/job_list.h"
#include "jobs/report_title.h"
#include "worked.h"

namespace zarkelon::testing {

inline JobList LongTextsList() {
    const char* titles[] = {"ЖЕЛЕЗОБЕТОННАЯ КОЛОННА ШИРОКОГО ШАГА Ж-Щ/12",
                            "ЖЕЛЕЗОБЕТОННАЯ КОЛОННА ШИРОКОГО ШАГА Ж-Щ/14",
                            "ЖЕЛЕЗОБЕТОННАЯ КОЛОННА ШИРОКОГО ШАГА Ш-Щ/16"};
    JobList list;
    for (int i = 0; i < 60; ++i) {
        JobRecord job = i % 3 == 0 ? MiddleJob() : i % 3 == 1 ? EdgeJob() : CornerJob();
        job.title = titles[i % 3];
        job.F = 10000 + 1000 * i;
        list.Append(EntryFromJob(job));
        list.SetNote(static_cast<std::size_t>(i),
                     "СОЧЕТАНИЕ НАГРУЗОК ОСНОВНОЕ, ДЛИТЕЛЬНОЕ, С УЧЕТОМ СНЕГА И ВЕТРА №" +
                         std::to_string(i + 1));
    }
    return list;
}

inline ReportTitle LongTitleBlock() {
    ReportTitle title;
    title.object =
        "Многоквартирный жилой дом со встроенно-пристроенными помещениями общественного "
        "назначения и подземной автостоянкой, г. Москва, ул. Строителей, д. 1534";
    title.section =
        "ПЕРЕКРЫТИЕ НАД ПОДЗЕМНОЙ АВТОСТОЯНКОЙ В ОСЯХ А-Щ/1-48, ОТМ. -0.050, "
        "СЕКЦИИ 1, 2, 3 И 4";
    title.engineer = "Константинопольский Вячеслав Владимирович, ведущий инженер-конструктор";
    title.checker = "Ш";
    return title;
}

}  // namespace zarkelon::testing
