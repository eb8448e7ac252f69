"""Makes the two city kits. "Preview" on the command line renders game views instead."""

from cities import backgrounds, textures, views
from cities.catalogue import CITIES, builders, model
from kit import scene
from kit.paths import PREVIEWS, arguments, wanted
from kit.sheets import contact_sheet

VIEWPOINTS = ((0, 0), (30, 4), (58, 0))


def preview(city):
    """Renders a stretch of the city by day and by night."""
    pictures = []
    for time, look in (("Day", city.day), ("Night", city.night)):
        views.stage(city, look.night > 0)
        pictures.append([views.game_view(PREVIEWS / f"{city.name}{time}{x}.png", look, x, y) for x, y in VIEWPOINTS])
    contact_sheet(PREVIEWS / f"{city.name}Views.png", [path for pair in zip(*pictures) for path in pair], 2)


def main():
    """Makes what the command line asks for."""
    for city in CITIES:
        textures.paint(city)
        if "Preview" in arguments():
            preview(city)
            continue
        for name in builders(city):
            if wanted(f"{city.name}/{name}"):
                scene.save(f"{city.name}/{name}", model(city, name), city.name)
    for resource in filter(wanted, backgrounds.SHOTS):
        backgrounds.render_shot(resource)


main()
