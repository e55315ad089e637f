-- Hot-rolled H-beams and cut T-sections of GB/T 11263-2017 (TYPE 1). The rows
-- are in data/catalogue/tables/GB11263_*.csv, written by data/generators/gen_rolled.py.
-- GB/T 11263-2024 (in force since 2025-05-01) replaces the 2017 edition; these
-- tables reproduce 2017, and each remark says so. A remark fits the one line
-- under the table: the rows' NOTE column and the CSV notes carry the detail
-- (NOTE 摘自标准: as printed; 计算: the row's properties computed; …更正: a value
-- corrected by the standard's formulas).
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (111, 1, '热轧H型钢', 4, '/images/icons/h_beam.png', 4, '/images/sections/h_beam.png', 'GB11263_H'),
    (112, 1, '剖分T型钢', 5, '/images/icons/t_section.png', 4, '/images/sections/t_section.png', 'GB11263_T');

INSERT INTO SUBTYPES (ID, SECTIONID, NAME, "ORDER", SHOWCOLS, REMARK) VALUES
    (11101, 111, '宽翼缘HW', 1,
        'DESIG,HH,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Wpx,Wpy,It,Iw,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³；Iw计算，It数值解'),
    (11102, 111, '中翼缘HM', 2,
        'DESIG,HH,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Wpx,Wpy,It,Iw,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³；Iw计算，It数值解'),
    (11103, 111, '窄翼缘HN', 3,
        'DESIG,HH,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Wpx,Wpy,It,Iw,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³；Iw计算，It数值解'),
    (11104, 111, '薄壁HT', 4,
        'DESIG,HH,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Wpx,Wpy,It,Iw,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³；Iw计算，It数值解'),
    (11201, 112, '宽翼缘TW', 1,
        'DESIG,h,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Cx,Wpx,Wpy,It,HSER,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³，It数值解，Iw取0'),
    (11202, 112, '中翼缘TM', 2,
        'DESIG,h,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Cx,Wpx,Wpy,It,HSER,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³，It数值解，Iw取0'),
    (11203, 112, '窄翼缘TN', 3,
        'DESIG,h,BB,t1,t2,r,A,G,SURF,SURFT,Ix,Iy,gx,gy,Wx,Wy,Cx,Wpx,Wpy,It,HSER,NOTE',
        'GB/T 11263-2017(现行2024版)，密度7.85 g/cm³，It数值解，Iw取0');

-- Related welded items (1 welded H, 3 welded T), linked only when the welded
-- items define them.
INSERT INTO BARTOWELD (BARID, WELDID)
    SELECT link.BARID, link.WELDID FROM (SELECT 111 AS BARID, 1 AS WELDID UNION ALL SELECT 112, 3) AS link
    WHERE EXISTS (SELECT 1 FROM SECTIONTABLE WHERE ID = link.WELDID AND TYPE = 0);
