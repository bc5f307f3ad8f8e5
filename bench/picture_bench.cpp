// The picture strip's picture step - its loader reading "shapes/N.jpg" with writers shut out and
// decoding it - beside a bare libjpeg-turbo decode of the same files, on the demo's 32 pictures.

#include "picture_file.h"
#include "run_benchmarks.h"

#include <QDir>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

void pictureStep(benchmark::State &state)
{
    quint32 number = 0;
    for (auto _ : state) {
        const QImage picture =
            vocstrip::loadPictureFile(vocstrip::pictureFileName(number++ % vocstrip::kPictureCount));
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
    std::vector<QByteArray> fileNames;
    for (quint32 number = 0; number < vocstrip::kPictureCount; ++number)
        fileNames.push_back(vocstrip::pictureFileName(number).toLocal8Bit());
    quint32 number = 0;
    for (auto _ : state) {
        // A fresh buffer each time, as the loader makes a fresh picture.
        std::vector<JSAMPLE> pixels;
        decodeFile(fileNames[number++ % vocstrip::kPictureCount].constData(), pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The strip reads its pictures below its current directory.
    if (!QDir::setCurrent(QStringLiteral(VOCAB_DEMO_PICTURES))) {
        std::fprintf(stderr, "picture_bench: no pictures in %s\n", VOCAB_DEMO_PICTURES);
        return 1;
    }
    benchmark::RegisterBenchmark("picture_step", pictureStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("raw_jpeg_decode", rawJpegDecode)->Unit(benchmark::kMicrosecond);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
