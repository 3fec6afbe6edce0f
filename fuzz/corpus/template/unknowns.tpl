<?xml version="1.0" encoding="UTF-8"?>
<!-- A template written by hand, with things the program does not know. -->
<Template Template="true" Title="Field Log" Version="7" Author="site office" printcolor="1" PrintBackColor="yes">
  <!-- notes for whoever edits this file -->
  <revision number="12">Kept by nobody but the file</revision>
  <headers>
    <header screencaptionindex="2" englishlabel="Number:" xcoord="0" ycoord="0.2333" height="0.2333 in" width="3 in"/>
    <header screencaptionindex="1" englishlabel="Project:" x1="0" y1="0" height="0.2333 in" width="3 in" label="Proj"/>
    <!-- the header block -->
    <legacy>stays inside headers</legacy>
    <header ScreenCaptionIndex="5" EnglishLabel="Logged By:" xcoord="2 in" ycoord="0 in" height="0.2 in" width="2 in" multiline="1"/>
  </headers>
  <key Title="KEY" figure="B-2" Custom="kept">
    <textbox type="abbreviations" title="ABBREVIATIONS">
      <item Label="N" Description="Blows per foot"/>
    </textbox>
    <textbox type="notes" title="NOTES">
      <item Description="Depths in feet &amp; inches"/>
    </textbox>
    <symbollegend title="Legend" type="other"/>
    <sections>
      <top enabled="true" x1="0.5 in" y1="0.5 in" x2="8 in" y2="1.2 in"/>
      <log enabled="true" x1="0.5 in" y1="1.3 in" x2="8 in" y2="10.5 in" columntop="0.9 in" columnlength="0.05 in"/>
    </sections>
  </key>
  <firstpage LogAmount="30" TickInterval="5">
    <symbollegend title=" "/>
    <sections>
      <top enabled="true" x1="0.5 in" y1="0.5 in" x2="8 in" y2="1.2 in"><line x1="3 in" y1="0" x2="3 in" y2="0.7 in" width="0.01 in"/></top>
      <headers enabled="true" x1="0.5 in" y1="1.3 in" x2="8 in" y2="2 in"/>
      <log enabled="true" x1="0.5 in" y1="2.1 in" x2="8 in" y2="10.5 in" columntop="0.9 in" columnlength="7 in"/>
    </sections>
  </firstpage>
  <titleblock><numpanels>2</numpanels><companyinfo showcompanyinfo="1" companyinfopanel="-1" x1="5 in" x2="8 in" y1="0.5 in" y2="1.2 in">Acme Drilling</companyinfo></titleblock>
  <columns blowcountchartmargin="0.1 in">
    <column><columntype>1</columntype><Width>0.5 in</Width><EnglishTitle>Depth (feet)</EnglishTitle><ScreenTitle> </ScreenTitle></column>
    <!-- a comment the columns lose -->
    <column><columntype>2</columntype><Width>1 in</Width></column>
    <column><columntype>8</columntype><Width>3 in</Width></column>
    <displayed>
      <displaycolumn>depth</displaycolumn>
      <displaycolumn>Sample Type</displaycolumn>
      <displaycolumn>No Such Column</displaycolumn>
      <displaycolumn>Material Description</displaycolumn>
    </displayed>
  </columns>
  <pageitems>
    <Sheet x1="7 in" y1="10.7 in" label="Sheet" justify="right" enabled="1"/>
    <!-- page furniture -->
    <logo x1="1 in" y1="0.8 in" width="1 in" filename="logo.jpg"/>
  </pageitems>
  <fence sheetwidth="11 in"><border style="round"/></fence>
  <extras><a b="c">text <b>mixed</b> content</a></extras>
</Template>
<!-- after the root -->
