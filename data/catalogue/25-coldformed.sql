-- Cold-formed sections (TYPE 1): the hollow sections of GB/T 6728-2017 and the
-- lipped C and Z of GB/T 6723-2017. The rows are in data/catalogue/tables/
-- GB6728_HOLLOW.csv and GB6723_OPEN.csv, written by data/generators/gen_coldformed.py.
-- The captions are short forms of 冷弯空心型钢 and 冷弯开口型钢: a button caption holds four characters.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (131, 1, '冷弯空心', 20, '/images/icons/cold_hollow.png', 4, '/images/sections/cold_hollow.png', 'GB6728_HOLLOW'),
    (132, 1, '冷弯开口', 21, '/images/icons/cold_open.png', 4, '/images/sections/cold_open.png', 'GB6723_OPEN');

INSERT INTO SUBTYPES (ID, SECTIONID, NAME, "ORDER", SHOWCOLS, REMARK) VALUES
    (13101, 131, '方管', 1, 'DESIG,BB,TWALL,A,G,Ix,gx,Wx,It,Ct',
        '摘自GB/T 6728-2017，密度7.85 g/cm³；2025版自2026-03-01实施'),
    (13102, 131, '矩形管', 2, 'DESIG,HH,BB,TWALL,A,G,Ix,Iy,gx,gy,Wx,Wy,It,Ct',
        '摘自GB/T 6728-2017，密度7.85 g/cm³；2025版自2026-03-01实施'),
    (13201, 132, '卷边C型钢', 1,
        'DESIG,HH,BB,CLIP,TWALL,A,G,SURF,SURFT,X0,Ix,Iy,gx,gy,Wx,Wymax,Wy,It,Iw,e0',
        '按GB/T 6723-2017计算(r=2t)，密度7.85 g/cm³；新版GB/T 6728-2025'),
    (13202, 132, '卷边Z型钢', 2,
        'DESIG,HH,BB,CLIP,TWALL,A,G,SURF,SURFT,Ix,Iy,Ixy,gx,gy,Wx,Wy,Ix0,Iy0,gx0,gy0,Wx0,Wy0,TANA,It,Iw',
        '按GB/T 6723-2017计算(r=2t)，密度7.85 g/cm³；新版GB/T 6728-2025');

-- Column labels these tables add. The torsion constant, warping constant and
-- shear-centre distance may come from another table's file as well: one row each.
INSERT INTO HEADERNAMES ("INDEX", HEADERNAME)
    SELECT label."INDEX", label.HEADERNAME FROM (
        SELECT 'CLIP' AS "INDEX", 'C(mm)' AS HEADERNAME
        UNION ALL SELECT 'Ixy', 'Ixy(cm⁴)'
        UNION ALL SELECT 'Wymax', 'Wymax(cm³)'
        UNION ALL SELECT 'It', 'It(cm⁴)'
        UNION ALL SELECT 'Ct', 'Ct(cm³)'
        UNION ALL SELECT 'Iw', 'Iw(cm⁶)'
        UNION ALL SELECT 'e0', 'e0(cm)') AS label
    WHERE NOT EXISTS (SELECT 1 FROM HEADERNAMES WHERE HEADERNAMES."INDEX" = label."INDEX");

-- The welded relative of a hollow section: the welded box (4), when the welded items define it.
INSERT INTO BARTOWELD (BARID, WELDID)
    SELECT 131, 4 WHERE EXISTS (SELECT 1 FROM SECTIONTABLE WHERE ID = 4 AND TYPE = 0);
