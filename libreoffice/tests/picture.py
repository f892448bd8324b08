"""The picture of docs/spreadsheet.md: a sheet of the add-in's formulas beside their cells, in a
Russian LibreOffice, exported to PDF and the PDF's page turned into a PNG by pdftoppm.

    /usr/bin/python3 libreoffice/tests/picture.py build/release/libreoffice/sumtext.oxt docs/spreadsheet.png
"""

import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import office  # noqa: E402

FORMULAS = [
    '=СУММАПРОПИСЬЮ(1234,56)',
    '=СУММАПРОПИСЬЮ(1234,56;"род")',
    '=СУММАПРОПИСЬЮ(0,1+0,2;"твор")',
    '=СУММАПРОПИСЬЮ(21,21;"дат";"USD")',
    '=СУММАПРОПИСЬЮ(85000;;;"contract")',
    '=СУММАПРОПИСЬЮ(45;;;;"zero_minor=omit")',
    '=ЧИСЛОПРОПИСЬЮ(21;"дат";;"рубль")',
    '=ЧИСЛОПРОПИСЬЮ(2;"вин";;"студент")',
    '=ПОРЯДКОВЫЙПРОПИСЬЮ(21;"род";;"день")',
    '=ДРОБЬПРОПИСЬЮ(12,5;"род";"процент")',
    '=ДАТАПРОПИСЬЮ(ДАТА(2026;12;21);"род")',
    '=ДАТАПРОПИСЬЮ(ДАТА(2026;12;21);;"mixed")',
    '=ВРЕМЯПРОПИСЬЮ(ВРЕМЯ(17;30;0);"дат")',
    '=ЧИСЛОИЗПРОПИСИ("двадцати одного рубля")',
    '=ЧИСЛОИЗПРОПИСИ("пять сотых";"fraction")',
    '=СУММАПРОПИСЬЮ("12a")',
]


def main():
    oxt, png = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as folder, office.Office(oxt, ui_locale="ru-RU") as lo:
        document = lo.new_document()
        sheet = document.Sheets.getByIndex(0)
        for column, title in enumerate(("Формула", "Ячейка")):
            sheet.getCellByPosition(column, 0).setString(title)
            sheet.getCellByPosition(column, 0).CharWeight = 150
        for row, formula in enumerate(FORMULAS, start=1):
            sheet.getCellByPosition(0, row).setString(formula)
            sheet.getCellByPosition(1, row).FormulaLocal = formula
        document.calculateAll()
        columns = sheet.getColumns()
        for column in range(2):
            columns.getByIndex(column).OptimalWidth = True
        style = document.StyleFamilies.getByName("PageStyles").getByName("Default")
        style.IsLandscape, style.Width, style.Height = True, 29700, 21000
        style.HeaderIsOn = style.FooterIsOn = False
        pdf = Path(folder) / "sheet.pdf"
        document.storeToURL(office.uno.systemPathToFileUrl(str(pdf)), office.properties(FilterName="calc_pdf_Export"))
        document.close(True)
        # The page's top left corner, where the cells are, at 110 dots an inch.
        crop = ["-r", "110", "-x", "70", "-y", "70", "-W", "850", "-H", "370"]
        subprocess.run(["pdftoppm", "-png", *crop, "-singlefile", str(pdf), str(png.with_suffix(""))], check=True)
    print(f"picture: {png}")


if __name__ == "__main__":
    main()
