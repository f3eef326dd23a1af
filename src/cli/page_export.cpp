// Headless export of the result page: one job of a job file painted into an image.
#include "cli/page_export.h"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>
#include <ostream>

#include "cli/batch_report.h"
#include "gfx/qpainter_surface.h"
#include "jobs/job_file.h"
#include "report/page_layout.h"
#include "view/picture_files.h"

namespace zarkelon {
namespace {

constexpr int kWindowWidth = 950;
constexpr int kWindowHeight = 713;

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

int ExportPagePng(const Command& command, std::ostream& err) {
    JobList list;
    if (auto reason = ReadJobFile(command.file, list)) {
        err << "zarkelon: " << command.file << ": " << *reason << '\n';
        return 1;
    }
    if (static_cast<std::size_t>(command.entry) > list.Size()) {
        err << "zarkelon: " << command.file << ": в файле нет задания №" << command.entry
            << " (всего " << list.Size() << ")\n";
        return 1;
    }
    JobRecord job = LoadJobForReport(list.At(command.entry - 1), command.detailed);
    job.pyramidView = command.pyramid;

    const auto folder = ProgramFolder() / kPictureFolder;
    std::vector<std::unique_ptr<CDib>> pictures;
    for (auto name : kPictureFileNames)
        pictures.push_back(std::make_unique<CDib>((folder / name).string()));
    PagePictures pagePictures{};
    for (int group = 0; group < 3; ++group) {
        pagePictures.floor[group] = pictures[2 * group].get();
        pagePictures.mat[group] = pictures[2 * group + 1].get();
    }

    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterSurface surface(painter);
        DrawScreenPage(surface, job, pagePictures);
    }
    if (!image.save(QString::fromStdString(command.output), "PNG")) {
        err << "zarkelon: " << command.output << ": не удается записать картинку\n";
        return 1;
    }
    return 0;
}

}  // namespace zarkelon
