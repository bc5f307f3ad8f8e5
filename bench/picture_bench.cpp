// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture strip's picture step - its loader reading "shapes/N.jpg" with writers shut out and
// taking the corner that shows from those its warm-up decoded between the ticks - for the demo's
// 32 pictures of 500 x 120 pixels and for photographs of 8000 x 6000, beside a bare libjpeg-turbo
// decode of the demo's pictures. Beside them, a picture's decode itself, which the warm-up makes
// once for each picture between the ticks (and a tick makes when its file changed since), and the
// strip's peak memory with either kind of picture: its window shown, its warm-up run and 64
// pictures loaded into Image1 as its ticks do, each in a process of its own.

#include "bench/proc_status.h"
#include "bench/run_benchmarks.h"
#include "picture_strip/picture_file.h"
#include "picture_strip/picture_warm_up.h"
#include "picture_strip/strip_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The folders that hold a "shapes" folder each, set in main.
QString g_smallPictures;
QString g_photographs;

const QSize kPhotograph(8000, 6000);

// A photograph's worth of detail: soft gradients with grain on every pixel, which compresses to
// about what a camera's pictures do (2 to 3 bits a pixel), not to the few bytes of a flat colour.
void photographRow(int y, std::vector<JSAMPLE> &row)
{
    const int width = static_cast<int>(row.size() / 3);
    for (int x = 0; x < width; ++x) {
        const unsigned grain = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 27; // 0..31
        row[size_t(x) * 3 + 0] = JSAMPLE(((x / 37 + y / 23) & 0x7F) + 64 + grain);
        row[size_t(x) * 3 + 1] = JSAMPLE(((x / 53) & 0x7F) + 48 + grain);
        row[size_t(x) * 3 + 2] = JSAMPLE(((y / 31) & 0x7F) + 32 + grain);
    }
}

// Writes a photograph of SIZE to FILENAME with libjpeg at quality 90, as a camera would.
void writePhotograph(const QString &fileName, QSize size)
{
    FILE *file = std::fopen(fileName.toLocal8Bit().constData(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + fileName.toStdString());
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * 3);
    while (info.next_scanline < info.image_height) {
        photographRow(int(info.next_scanline), row);
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// "shapes/0.jpg" to "shapes/31.jpg" below FOLDER, all one photograph of SIZE.
void makePhotographs(const QString &folder, QSize size)
{
    const QDir shapes(folder + QStringLiteral("/shapes"));
    if (!QDir().mkpath(shapes.path()))
        throw std::runtime_error("cannot make " + shapes.path().toStdString());
    const QString first = shapes.filePath(QStringLiteral("0.jpg"));
    writePhotograph(first, size);
    for (quint32 number = 1; number < vocab::vocstrip::kPictureCount; ++number) {
        if (!QFile::link(first, shapes.filePath(QString::number(number) + QStringLiteral(".jpg"))))
            throw std::runtime_error("cannot link the photographs in " + shapes.path().toStdString());
    }
}

// Runs the strip's warm-up on CACHE to its end, as the strip's event loop does between ticks.
void warmUp(vocab::vocstrip::PictureCache &cache)
{
    vocab::vocstrip::PictureWarmUp warming(cache);
    warming.start();
    while (warming.isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The loader as a tick runs it, once the warm-up has been through the pictures.
void pictureStep(benchmark::State &state, const QString &folder)
{
    using namespace vocab::vocstrip;
    QDir::setCurrent(folder);
    int argc = 1;
    char name[] = "picture_bench";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv); // the warm-up's timer; gone before any fork
    PictureCache kept(kKeptCorners, kKeptCornerBytes);
    warmUp(kept);
    quint32 number = 0;
    for (auto _ : state) {
        const QImage picture = loadPictureFile(pictureFileName(number++ % kPictureCount), kept);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// A picture's decode: the loader with nothing kept.
void pictureDecode(benchmark::State &state, const QString &folder)
{
    using namespace vocab::vocstrip;
    QDir::setCurrent(folder);
    PictureCache kept(kKeptCorners, kKeptCornerBytes);
    quint32 number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        kept = PictureCache(kKeptCorners, kKeptCornerBytes);
        state.ResumeTiming();
        const QImage picture = loadPictureFile(pictureFileName(number++ % kPictureCount), kept);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// libjpeg's classic decode of one file into a buffer of the whole picture. Its default error
// handler ends the process, which is all a benchmark on known pictures needs.
void decodeFile(const char *fileName, std::vector<JSAMPLE> &pixels)
{
    FILE *file = std::fopen(fileName, "rb");
    if (!file)
        throw std::runtime_error(std::string("cannot open ") + fileName);
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const size_t rowSize = size_t(info.output_width) * size_t(info.output_components);
    pixels.resize(rowSize * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + rowSize * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
}

void rawJpegDecode(benchmark::State &state)
{
    QDir::setCurrent(g_smallPictures);
    std::vector<QByteArray> fileNames;
    for (quint32 number = 0; number < vocab::vocstrip::kPictureCount; ++number)
        fileNames.push_back(vocab::vocstrip::pictureFileName(number).toLocal8Bit());
    quint32 number = 0;
    for (auto _ : state) {
        // A fresh buffer each time, as the loader makes a fresh picture.
        std::vector<JSAMPLE> pixels;
        decodeFile(fileNames[number++ % vocab::vocstrip::kPictureCount].constData(), pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// In a child process: the strip's window shown, its warm-up run on FOLDER's pictures, 64 of them
// loaded into Image1 as its ticks load them and painted; the peak resident memory then, in KiB,
// goes to WRITEEND.
[[noreturn]] void stripWithPictures(const QString &folder, int writeEnd)
{
    int argc = 1;
    char name[] = "vocstrip";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QDir::setCurrent(folder);
    qint64 peakKiB = -1;
    try {
        using namespace vocab::vocstrip;
        TForm1 form;
        form.show();
        PictureCache kept(kKeptCorners, kKeptCornerBytes); // as the strip keeps them
        warmUp(kept);
        for (quint32 number = 0; number < 2 * kPictureCount; ++number) {
            const QImage picture = loadPictureFile(pictureFileName(number % kPictureCount), kept);
            form.Image1->setPixmap(QPixmap::fromImage(picture));
            QCoreApplication::processEvents();
        }
        peakKiB = vocab::bench::peakResidentKiB();
    } catch (const std::exception &) {
    }
    const bool written = ::write(writeEnd, &peakKiB, sizeof peakKiB) == sizeof peakKiB;
    std::_Exit(written ? 0 : 1);
}

// The peak memory of stripWithPictures(FOLDER), in MiB; negative when the child failed.
double stripPeakMiB(const QString &folder)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        stripWithPictures(folder, ends[1]);
    }
    ::close(ends[1]);
    qint64 peakKiB = -1;
    if (child < 0 || ::read(ends[0], &peakKiB, sizeof peakKiB) != sizeof peakKiB)
        peakKiB = -1;
    ::close(ends[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return peakKiB < 0 ? -1 : double(peakKiB) / 1024.0;
}

void stripMemory(benchmark::State &state, const QString &folder)
{
    for (auto _ : state) {
        const double peak = stripPeakMiB(folder);
        if (peak < 0) {
            state.SkipWithError("the strip's process failed");
            return;
        }
        state.counters["peak_MiB"] = peak;
    }
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    // The strip reads its pictures below its current directory.
    g_smallPictures = QStringLiteral(VOCAB_DEMO_PICTURES);
    if (!QDir(g_smallPictures).exists(QStringLiteral("shapes"))) {
        std::fprintf(stderr, "picture_bench: no pictures in %s\n", VOCAB_DEMO_PICTURES);
        return 1;
    }
    QTemporaryDir photographs;
    try {
        makePhotographs(photographs.path(), kPhotograph);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "picture_bench: %s\n", failure.what());
        return 1;
    }
    g_photographs = photographs.path();

    for (const auto &[size, folder] : {std::pair{"500x120", g_smallPictures}, std::pair{"8000x6000", g_photographs}}) {
        benchmark::RegisterBenchmark((std::string("picture_step/") + size).c_str(), pictureStep, folder)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("picture_decode/") + size).c_str(), pictureDecode, folder)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("raw_jpeg_decode", rawJpegDecode)->Unit(benchmark::kMicrosecond);
    const auto once = [](benchmark::internal::Benchmark *benchmark) {
        benchmark->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("picture_memory/500x120", stripMemory, g_smallPictures));
    once(benchmark::RegisterBenchmark("picture_memory/8000x6000", stripMemory, g_photographs));
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
