"""The power-ups as the begin-level screen's choice cards show them: the belt's
power-up icons (items_extra) drawn again at three times their size, with
outlines as thin as a card's other pictures have, so that an offered power-up
fills the card's picture window as crisply as an offered dish does. Each is a
strip of square cels, one per cel of the belt icon, in the same order; the
game reads them by file name."""
import artkit as ak
import items_extra as ix

SCALE = 3
CEL = ix.POWERUP_CEL * SCALE
CELS = ix.POWERUP_CELS
# The outline widths the belt icons use, drawn at their size on the card: at
# three times the belt's 2-pixel line a card picture looked drawn with a marker.
CARD_LINES = {"LINE": 1.0, "THIN": 0.75, "ICON": 0.6}

POWERUPS = (("COOKIE", ix.pu_cookie), ("ALLHAPPY", ix.pu_freeze), ("MONEY", ix.pu_coin),
            ("SPEED", ix.pu_speed), ("CLOSESLOT", ix.pu_cone), ("HAPPYGAS", ix.pu_gas))

# (name, width, height) of each picture, for the interface table's file list.
FILES = [("CARD_POWERUP_" + name, CEL * CELS, CEL) for name, _ in POWERUPS]


def powerup_strip(draw_cel):
    surf, ctx = ak.surface(CEL * CELS, CEL)
    ctx.scale(SCALE, SCALE)
    saved = {name: getattr(ix, name) for name in CARD_LINES}
    try:
        for name, width in CARD_LINES.items():
            setattr(ix, name, width)
        ix.strip_of(ix.POWERUP_CEL, ix.POWERUP_CEL, CELS, draw_cel)(ctx, None)
    finally:
        for name, width in saved.items():
            setattr(ix, name, width)
    return surf


def draw(save):
    for name, draw_cel in POWERUPS:
        save("CARD_POWERUP_" + name, powerup_strip(draw_cel))
