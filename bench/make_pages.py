#!/usr/bin/env python3
"""A PostScript job of PAGES pages of text and vector drawings, each page a
little different: a heading, a column of running text, a frame, a chart of
bars and a polyline, a few filled shapes.

    make_pages.py PAGES > job.ps
"""
import math
import sys

WORDS = ("print queue server job page paper colour toner margin document "
         "archive preview render session charge address printer client").split()


def text_line(page, line):
    return " ".join(WORDS[(page * 7 + line * 3 + i) % len(WORDS)] for i in range(11))


def page(n):
    out = [f"%%Page: {n} {n}", "save",
           "/Helvetica-Bold findfont 18 scalefont setfont",
           f"60 780 moveto (Chapter {n}: quarterly figures) show",
           "/Times-Roman findfont 10 scalefont setfont"]
    for line in range(28):
        out.append(f"60 {750 - line * 12} moveto ({text_line(n, line)}) show")
    out.append("0.5 setlinewidth 50 50 495 742 rectstroke")
    # A bar chart and a polyline over it.
    for bar in range(12):
        h = 40 + (n * 13 + bar * 29) % 140
        grey = 0.3 + (bar % 4) * 0.15
        out.append(f"{grey:.2f} {0.5:.2f} {1 - grey:.2f} setrgbcolor {70 + bar * 38} 120 24 {h} rectfill")
    points = " ".join(f"{82 + i * 38} {140 + 60 + 50 * math.sin((n + i) / 2):.1f} "
                      + ("moveto" if i == 0 else "lineto") for i in range(12))
    out.append(f"0 0 0 setrgbcolor 1.5 setlinewidth newpath {points} stroke")
    for c in range(4):
        out.append(f"0.8 0.{c + 2} 0.2 setrgbcolor newpath {120 + c * 110} 370 {20 + (n + c) % 15} 0 360 arc fill")
    out.append("restore showpage")
    return "\n".join(out)


def main():
    pages = int(sys.argv[1])
    sys.stdout.write(f"%!PS-Adobe-3.0\n%%Pages: {pages}\n%%EndComments\n")
    for n in range(1, pages + 1):
        sys.stdout.write(page(n) + "\n")
    sys.stdout.write("%%EOF\n")


main()
