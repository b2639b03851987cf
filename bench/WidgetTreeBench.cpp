// The cost of the widget tree on a busy screen, against drawing the same
// pictures straight into the screen image with no tree at all (the floor).
// The screen: 100 cards of 72 x 52 on a 10 x 10 grid, each holding an icon
// (32 x 32, soft alpha) that holds a badge (12 x 12, soft alpha): 300 widgets
// nested three deep. Each frame 20 cards are marked dirty (a different 20
// every frame); the tree runs UpdateFrame over all 300 widgets and DrawScreen
// into an 800 x 600 software image. The floor draws the 20 cards' three
// pictures each at the same places.
#include "BenchRatio.h"

#include <cmath>
#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

namespace {

const int kScreenWidth = 800;
const int kScreenHeight = 600;
const int kCards = 100;
const int kDirtyPerFrame = 20;
const int kCardWidth = 72;
const int kCardHeight = 52;
const int kIconX = 6;
const int kIconY = 10;
const int kBadgeX = 22;
const int kBadgeY = 2;

std::unique_ptr<Plix::MemoryImage> MakeImage(int width, int height, uint32_t rgb, bool soft)
{
    std::unique_ptr<Plix::MemoryImage> image(new Plix::MemoryImage());
    image->Create(width, height);
    uint32_t* px = image->GetBits();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t alpha = 255;
            if (soft) {
                double dx = x + 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
                double edge = (width / 2.0 - std::sqrt(dx * dx + dy * dy)) / 3.0;
                alpha = static_cast<uint32_t>((edge <= 0 ? 0.0 : (edge >= 1 ? 1.0 : edge)) * 255.0);
            }
            px[y * width + x] = alpha << 24 | rgb;
        }
    image->BitsChanged();
    return image;
}

struct Pictures {
    std::unique_ptr<Plix::MemoryImage> mCard = MakeImage(kCardWidth, kCardHeight, 0xE8D8B0, false);
    std::unique_ptr<Plix::MemoryImage> mIcon = MakeImage(32, 32, 0xC04020, true);
    std::unique_ptr<Plix::MemoryImage> mBadge = MakeImage(12, 12, 0x20A040, true);
};

class PictureWidget : public Plix::Widget {
public:
    Plix::Image* mPicture = nullptr;
    void Draw(Plix::Graphics* g) override { g->DrawImage(mPicture, 0, 0); }
};

int CardX(int i)
{
    return (i % 10) * 80 + 4;
}

int CardY(int i)
{
    return (i / 10) * 60 + 4;
}

// The screen built once per benchmark run.
struct Screen {
    Pictures mPictures;
    Plix::MemoryImage mImage;
    Plix::WidgetManager mManager{nullptr};
    std::vector<std::unique_ptr<PictureWidget>> mWidgets;
    std::vector<PictureWidget*> mCards;

    Screen()
    {
        mImage.Create(kScreenWidth, kScreenHeight);
        mManager.Resize(Plix::TRect<int>(0, 0, kScreenWidth, kScreenHeight),
                        Plix::TRect<int>(0, 0, kScreenWidth, kScreenHeight));
        mManager.mAppHasFocus = true;
        mManager.mImage = &mImage;
        for (int i = 0; i < kCards; ++i) {
            PictureWidget* card = Make(mPictures.mCard.get(), CardX(i), CardY(i), kCardWidth, kCardHeight);
            PictureWidget* icon = Make(mPictures.mIcon.get(), kIconX, kIconY, 32, 32);
            PictureWidget* badge = Make(mPictures.mBadge.get(), kBadgeX, kBadgeY, 12, 12);
            icon->AddWidget(badge);
            card->AddWidget(icon);
            mManager.AddWidget(card);
            mCards.push_back(card);
        }
        mManager.UpdateFrame();
        mManager.DrawScreen();
    }
    ~Screen() { mManager.RemoveAllWidgets(false, true); }

    PictureWidget* Make(Plix::Image* picture, int x, int y, int width, int height)
    {
        mWidgets.emplace_back(new PictureWidget());
        mWidgets.back()->mPicture = picture;
        mWidgets.back()->Resize(x, y, width, height);
        return mWidgets.back().get();
    }
};

// The 20 cards dirty in frame n.
int DirtyCard(long frame, int k)
{
    return static_cast<int>((frame * 7 + k * 5) % kCards);
}

void BM_WidgetTreeFrame(benchmark::State& state)
{
    Screen screen;
    long frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < kDirtyPerFrame; ++k)
            screen.mCards[static_cast<size_t>(DirtyCard(frame, k))]->MarkDirty();
        screen.mManager.UpdateFrame();
        screen.mManager.DrawScreen();
        ++frame;
    }
    benchmark::DoNotOptimize(screen.mImage.GetBits()[0]);
}
BENCHMARK(BM_WidgetTreeFrame);

void BM_DirectDrawFloor(benchmark::State& state)
{
    Pictures pictures;
    Plix::MemoryImage image;
    image.Create(kScreenWidth, kScreenHeight);
    long frame = 0;
    for (auto _ : state) {
        Plix::Graphics g(&image);
        for (int k = 0; k < kDirtyPerFrame; ++k) {
            int i = DirtyCard(frame, k);
            int x = CardX(i);
            int y = CardY(i);
            g.DrawImage(pictures.mCard.get(), x, y);
            g.DrawImage(pictures.mIcon.get(), x + kIconX, y + kIconY);
            g.DrawImage(pictures.mBadge.get(), x + kIconX + kBadgeX, y + kIconY + kBadgeY);
        }
        ++frame;
    }
    benchmark::DoNotOptimize(image.GetBits()[0]);
}
BENCHMARK(BM_DirectDrawFloor);

} // namespace

int main(int argc, char** argv)
{
    return PlixBench::RunWithRatios(argc, argv, {{"BM_WidgetTreeFrame", "BM_DirectDrawFloor"}});
}
