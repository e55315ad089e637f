-- Drawing marks of the profile families: what engineers write before or after a
-- size to name the family, where the catalogue's designation does not carry it
-- (工字钢 20a is written I20a, 工20a or 20a#; 槽钢 20a as [20a or 20a#). The
-- designations' own letters and signs (HN, Φ, □, C, Z) need no row here, and a
-- bare C or Z stays the cold-formed section's own letter, never a channel.
-- Marks given per category hold for every sub-type of it, also later ones.
INSERT INTO DRAWINGMARKS (SUBTYPEID, MARK, PLACE)
    SELECT SUBTYPES.ID, mark.MARK, mark.PLACE FROM SUBTYPES, (
        SELECT 101 AS SECTIONID, 'I' AS MARK, 'BEFORE' AS PLACE
        UNION ALL SELECT 101, '工', 'BEFORE'
        UNION ALL SELECT 101, '#', 'AFTER'
        UNION ALL SELECT 102, '[', 'BEFORE'
        UNION ALL SELECT 102, '#', 'AFTER'
        UNION ALL SELECT 103, 'L', 'BEFORE'
        UNION ALL SELECT 103, '∠', 'BEFORE'
        -- The H-beams' and cut T's own letters name the flange series (HW, HN, TM);
        -- a bare H or T names them all.
        UNION ALL SELECT 111, 'H', 'BEFORE'
        UNION ALL SELECT 112, 'T', 'BEFORE'
        -- □ is hard to type: 口 (the character "mouth") stands in for it.
        UNION ALL SELECT 131, '口', 'BEFORE'
        -- Pipes are written with their outer diameter D as well as with Φ.
        UNION ALL SELECT 121, 'D', 'BEFORE'
        UNION ALL SELECT 122, 'D', 'BEFORE') AS mark
    WHERE SUBTYPES.SECTIONID = mark.SECTIONID;

-- Flat bars are drawn with a dash before width × thickness; round and square bars
-- of the same category are not.
INSERT INTO DRAWINGMARKS (SUBTYPEID, MARK, PLACE)
    SELECT ID, '-', 'BEFORE' FROM SUBTYPES WHERE ID = 12403;
