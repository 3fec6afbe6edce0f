<?xml version="1.0"?>
<!-- The built-in master page template: US Letter, portrait. Every new template starts as a copy of it. -->
<Template Template="true" Title="Master Template" Version="3" printcolor="True" printbackcolor="False">
  <key ScaleToPaper="true" PaperSizeDesign="Letter" PaperSizeOutput="Letter" Title="Key to Log of Boring" Figure="A-1" SpaceBetween="0.1 in" AutoMaterials="False" AutoSamplers="False" LogAmount="0" TickInterval="5" MinorTicksPerMajor="5">
    <textbox x1="0.6 in" y1="0 in" width="7.3 in" numcols="2" itemspercol="" type="abbreviations" boxheight="0 in" boxwidth="0 in" offsetfrombox="0.1" title="FIELD AND LABORATORY TEST ABBREVIATIONS">
      <titlefont fontsize="8" bold="true" underlined="false" />
      <labelfont fontsize="7" bold="true" underlined="false" />
      <descriptionfont fontsize="7" bold="false" underlined="false" LineSpacing="4" />
      <boxfont fontsize="7" bold="false" underlined="false" />
      <item BoxedText="" BoxSizeText="" Label="ATD" Description="At time of drilling" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="AW" Description="After waiting" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="bgs" Description="Below ground surface" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="DD" Description="Dry density (pcf)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="LL" Description="Liquid limit (%)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="MC" Description="Moisture content (%)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="N" Description="Standard penetration test blow count" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="NR" Description="No recovery" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="PI" Description="Plasticity index (%)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="PL" Description="Plastic limit (%)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="PP" Description="Pocket penetrometer (tsf)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="SPT" Description="Standard penetration test" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="TV" Description="Torvane shear strength (tsf)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="UC" Description="Unconfined compressive strength (tsf)" Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="-200" Description="Percent passing No. 200 sieve" Symbol="" SymbolType="other" />
    </textbox>
    <textbox x1="0.6 in" y1="0 in" width="7.3 in" numcols="2" itemspercol="" type="notes" boxheight="0 in" boxwidth="0 in" offsetfrombox="0.1" title="GENERAL NOTES">
      <titlefont fontsize="8" bold="true" underlined="false" />
      <labelfont fontsize="7" bold="true" underlined="false" />
      <descriptionfont fontsize="7" bold="false" underlined="false" LineSpacing="4" />
      <boxfont fontsize="7" bold="false" underlined="false" />
      <item BoxedText="" BoxSizeText="" Label="" Description="1. Soil descriptions and stratum lines are interpretive; actual changes between strata may be gradual." Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="" Description="2. Descriptions follow the Unified Soil Classification System (ASTM D2488) unless noted otherwise." Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="" Description="3. Groundwater levels shown were measured at the times stated and may vary with season, rainfall and other factors." Symbol="" SymbolType="other" />
      <item BoxedText="" BoxSizeText="" Label="" Description="4. Blow counts are the number of blows of a 140 lb hammer falling 30 in needed to drive the sampler each 6 in." Symbol="" SymbolType="other" />
    </textbox>
    <symbollegend x1="0.5 in" y1="9 in" width="7.5 in" numcols="2" itemspercol="" boxheight="0.3" boxwidth="0.3" offsetfrombox="0.15" titlebold="true" itemfontsize="8" type="other" title="" />
    <sections>
      <top enabled="true" x1="0.5 in" y1="0.4 in" x2="8 in" y2="1.15 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0 in" columnlength="0 in">
        <line x1="2.45 in" y1="0 in" x2="2.45 in" y2="0.75 in" width="0.01 in" />
        <line x1="6.05 in" y1="0 in" x2="6.05 in" y2="0.75 in" width="0.01 in" />
      </top>
      <headers enabled="false" x1="0.5 in" y1="1.25 in" x2="8 in" y2="1.25 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0 in" columnlength="0 in" />
      <log enabled="true" x1="0.5 in" y1="1.25 in" x2="8 in" y2="10.45 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0.9 in" columnlength="0.05 in" />
      <keytitles>
        <columndescriptions>COLUMN DESCRIPTIONS</columndescriptions>
        <materials>MATERIAL GRAPHIC SYMBOLS</materials>
        <samplers>TYPICAL SAMPLER GRAPHIC SYMBOLS</samplers>
        <other>OTHER GRAPHIC SYMBOLS</other>
        <watersolidtitle>Water level (after waiting, AW)</watersolidtitle>
        <wateropentitle>Water level (at time of drilling, ATD)</wateropentitle>
      </keytitles>
    </sections>
  </key>
  <firstpage ScaleToPaper="true" PaperSizeDesign="Letter" PaperSizeOutput="Letter" Title="Key to Log of Boring" Figure="" SpaceBetween="0.1 in" AutoMaterials="False" AutoSamplers="False" LogAmount="35" TickInterval="5" MinorTicksPerMajor="5">
    <symbollegend x1="0.5 in" y1="9 in" width="7.5 in" numcols="2" itemspercol="" boxheight="0.3" boxwidth="0.3" offsetfrombox="0.15" titlebold="true" itemfontsize="8" type="other" title="" />
    <sections>
      <top enabled="true" x1="0.5 in" y1="0.4 in" x2="8 in" y2="1.15 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0 in" columnlength="0 in">
        <line x1="2.45 in" y1="0 in" x2="2.45 in" y2="0.75 in" width="0.01 in" />
        <line x1="6.05 in" y1="0 in" x2="6.05 in" y2="0.75 in" width="0.01 in" />
      </top>
      <headers enabled="true" x1="0.5 in" y1="1.25 in" x2="8 in" y2="2.25 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0 in" columnlength="0 in">
        <line x1="0 in" y1="0.2 in" x2="7.5 in" y2="0.2 in" width="0.01 in" />
        <line x1="0 in" y1="0.4 in" x2="7.5 in" y2="0.4 in" width="0.01 in" />
        <line x1="0 in" y1="0.6 in" x2="7.5 in" y2="0.6 in" width="0.01 in" />
        <line x1="0 in" y1="0.8 in" x2="7.5 in" y2="0.8 in" width="0.01 in" />
        <line x1="2.5 in" y1="0 in" x2="2.5 in" y2="1 in" width="0.01 in" />
        <line x1="5 in" y1="0 in" x2="5 in" y2="1 in" width="0.01 in" />
      </headers>
      <log enabled="true" x1="0.5 in" y1="2.35 in" x2="8 in" y2="10.45 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0.9 in" columnlength="7 in" />
      <keytitles>
        <columndescriptions>COLUMN DESCRIPTIONS</columndescriptions>
        <materials>MATERIAL GRAPHIC SYMBOLS</materials>
        <samplers>TYPICAL SAMPLER GRAPHIC SYMBOLS</samplers>
        <other>OTHER GRAPHIC SYMBOLS</other>
        <watersolidtitle>Water level (after waiting, AW)</watersolidtitle>
        <wateropentitle>Water level (at time of drilling, ATD)</wateropentitle>
      </keytitles>
    </sections>
  </firstpage>
  <remainingpages ScaleToPaper="true" PaperSizeDesign="Letter" PaperSizeOutput="Letter" Title="Key to Log of Boring" Figure="" SpaceBetween="0.1 in" AutoMaterials="False" AutoSamplers="False" LogAmount="40" TickInterval="5" MinorTicksPerMajor="5">
    <symbollegend x1="0.5 in" y1="9 in" width="7.5 in" numcols="2" itemspercol="" boxheight="0.3" boxwidth="0.3" offsetfrombox="0.15" titlebold="true" itemfontsize="8" type="other" title="" />
    <sections>
      <top enabled="true" x1="0.5 in" y1="0.4 in" x2="8 in" y2="1.15 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0 in" columnlength="0 in">
        <line x1="2.45 in" y1="0 in" x2="2.45 in" y2="0.75 in" width="0.01 in" />
        <line x1="6.05 in" y1="0 in" x2="6.05 in" y2="0.75 in" width="0.01 in" />
      </top>
      <headers enabled="false" x1="0.5 in" y1="1.25 in" x2="8 in" y2="1.25 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0 in" columnlength="0 in" />
      <log enabled="true" x1="0.5 in" y1="1.25 in" x2="8 in" y2="10.45 in" roundrectradius="0 in" width="0.02 in" font="8 pt" columntop="0.9 in" columnlength="8 in" />
      <keytitles>
        <columndescriptions>COLUMN DESCRIPTIONS</columndescriptions>
        <materials>MATERIAL GRAPHIC SYMBOLS</materials>
        <samplers>TYPICAL SAMPLER GRAPHIC SYMBOLS</samplers>
        <other>OTHER GRAPHIC SYMBOLS</other>
        <watersolidtitle>Water level (after waiting, AW)</watersolidtitle>
        <wateropentitle>Water level (at time of drilling, ATD)</wateropentitle>
      </keytitles>
    </sections>
  </remainingpages>
  <titleblock>
    <numpanels>3</numpanels>
    <companyinfo showcompanyinfo="1" companyinfopanel="-1" x1="0.55 in" x2="2.9 in" y1="0.45 in" y2="1.1 in">&lt;b&gt;&lt;12&gt;Your Company, LLC&lt;/12&gt;&lt;/b&gt;
&lt;8&gt;1001 Main Street
Your City, State  00000
(012) 345-6789&lt;/8&gt;</companyinfo>
    <projectinfo freeformprojectinfo="0"></projectinfo>
  </titleblock>
  <headers>
    <header align="left" FontSize="8" ValueFontSize="9" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="1" englishlabel="Project:" LabelWidth="" XCoord="2.5 in" YCoord="0" metriclabel="Project:" height="0.2333 in" width="3.5 in" screenlabel="Project" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="8" ValueFontSize="9" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="2" englishlabel="Project No.:" LabelWidth="" XCoord="2.5 in" YCoord="0.2333" metriclabel="Project No.:" height="0.2333 in" width="3.5 in" screenlabel="Project Number" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="8" ValueFontSize="9" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="3" englishlabel="Location:" LabelWidth="" XCoord="2.5 in" YCoord="0.4666" metriclabel="Location:" height="0.2333 in" width="3.5 in" screenlabel="Project Location" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="center" FontSize="12" ValueFontSize="12" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="4" englishlabel="LOG OF BORING" LabelWidth="" XCoord="6.1 in" YCoord="0.1 in" metriclabel="LOG OF BORING" height="0.55 in" width="1.35 in" screenlabel="Boring Number" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="5" englishlabel="Date Started:" LabelWidth="" XCoord="0.05 in" YCoord="0 in" metriclabel="Date Started:" height="0.2 in" width="2.4 in" screenlabel="Date Started" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="6" englishlabel="Date Completed:" LabelWidth="" XCoord="0.05 in" YCoord="0.2 in" metriclabel="Date Completed:" height="0.2 in" width="2.4 in" screenlabel="Date Completed" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="7" englishlabel="Drilling Company:" LabelWidth="" XCoord="0.05 in" YCoord="0.4 in" metriclabel="Drilling Company:" height="0.2 in" width="2.4 in" screenlabel="Drilling Company" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="8" englishlabel="Drilling Method:" LabelWidth="" XCoord="0.05 in" YCoord="0.6 in" metriclabel="Drilling Method:" height="0.2 in" width="2.4 in" screenlabel="Drilling Method" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="9" englishlabel="Driller:" LabelWidth="" XCoord="0.05 in" YCoord="0.8 in" metriclabel="Driller:" height="0.2 in" width="2.4 in" screenlabel="Driller" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="10" englishlabel="Logged By:" LabelWidth="" XCoord="2.55 in" YCoord="0 in" metriclabel="Logged By:" height="0.2 in" width="2.4 in" screenlabel="Logged By" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="11" englishlabel="Hole Diameter (in):" LabelWidth="" XCoord="2.55 in" YCoord="0.2 in" metriclabel="Hole Diameter (mm):" height="0.2 in" width="2.4 in" screenlabel="Hole Diameter" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="12" englishlabel="Hammer Data:" LabelWidth="" XCoord="5.05 in" YCoord="0.4 in" metriclabel="Hammer Data:" height="0.2 in" width="2.4 in" screenlabel="Hammer Data" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="13" englishlabel="Sampling Method:" LabelWidth="" XCoord="2.55 in" YCoord="0.6 in" metriclabel="Sampling Method:" height="0.2 in" width="2.4 in" screenlabel="Sampling Method" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="14" englishlabel="Groundwater:" LabelWidth="" XCoord="2.55 in" YCoord="0.8 in" metriclabel="Groundwater:" height="0.2 in" width="2.4 in" screenlabel="Groundwater" rightside="false" fontname="Arial" enabled="true" multiline="true" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="15" englishlabel="Coordinates:" LabelWidth="" XCoord="5.05 in" YCoord="0 in" metriclabel="Coordinates:" height="0.2 in" width="2.4 in" screenlabel="Coordinates" rightside="false" fontname="Arial" enabled="true" multiline="true" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="16" englishlabel="Total Depth:" LabelWidth="" XCoord="5.05 in" YCoord="0.2 in" metriclabel="Total Depth:" height="0.2 in" width="2.4 in" screenlabel="Total Depth" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="17" englishlabel="Ground Elevation (ft):" LabelWidth="" XCoord="2.55 in" YCoord="0.4 in" metriclabel="Ground Elevation (m):" height="0.2 in" width="2.4 in" screenlabel="Ground Elevation" rightside="false" fontname="Arial" enabled="true" multiline="false" />
    <header align="left" FontSize="7" ValueFontSize="8" FontBold="true" ValueFontBold="false" ScreenCaptionIndex="18" englishlabel="Checked By:" LabelWidth="" XCoord="5.05 in" YCoord="0.6 in" metriclabel="Checked By:" height="0.2 in" width="2.4 in" screenlabel="Checked By" rightside="false" fontname="Arial" enabled="true" multiline="false" />
  </headers>
  <columns blowcountchartmargin="0.05 in">
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>0</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>1</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>1</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Elevation referenced to the datum given in the header, in feet</EnglishDescription>
      <EnglishTitle>Elevation (feet)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Elevation referenced to the datum given in the header, in meters</MetricDescription>
      <MetricTitle>Elevation (meters)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Elevation</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>1</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>1</DrawRightLabels>
      <DrawRightTicksLeft>1</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Depth below ground surface, in feet</EnglishDescription>
      <EnglishTitle>Depth (feet)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Depth below ground surface, in meters</MetricDescription>
      <MetricTitle>Depth (meters)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Depth</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>2</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Type of sampler; the symbols are shown under Typical Sampler Graphic Symbols</EnglishDescription>
      <EnglishTitle>Sample Type</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Type of sampler; the symbols are shown under Typical Sampler Graphic Symbols</MetricDescription>
      <MetricTitle>Sample Type</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Sample Type</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.3 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>3</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Sample identification number</EnglishDescription>
      <EnglishTitle>Sample Number</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Sample identification number</MetricDescription>
      <MetricTitle>Sample Number</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Sample ID</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>4</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Blows of the hammer per 6 inches of sampler driving, with their graph</EnglishDescription>
      <EnglishTitle>Blows per 6 in.</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Blows of the hammer per 150 mm of sampler driving, with their graph</MetricDescription>
      <MetricTitle>Blows per 150 mm</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Blow Counts</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>1</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.6 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>20</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Length of sample recovered as a percentage of the length driven</EnglishDescription>
      <EnglishTitle>Recovery (%)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Length of sample recovered as a percentage of the length driven</MetricDescription>
      <MetricTitle>Recovery (%)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Recovery</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>6</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Unified Soil Classification System group symbol</EnglishDescription>
      <EnglishTitle>USCS Symbol</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Unified Soil Classification System group symbol</MetricDescription>
      <MetricTitle>USCS Symbol</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Material Type</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>7</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Graphic symbol of the material; the symbols are shown under Material Graphic Symbols</EnglishDescription>
      <EnglishTitle>Graphic Log</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Graphic symbol of the material; the symbols are shown under Material Graphic Symbols</MetricDescription>
      <MetricTitle>Graphic Log</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>1</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Graphic Log</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.4 in</Width>
    </column>
    <column>
      <autocontinuelayers>1</autocontinuelayers>
      <columntype>8</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Description of the material: color, moisture, density or consistency, grain size and other features</EnglishDescription>
      <EnglishTitle>MATERIAL DESCRIPTION</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Description of the material: color, moisture, density or consistency, grain size and other features</MetricDescription>
      <MetricTitle>MATERIAL DESCRIPTION</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>1</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>0</RotateText>
      <ScreenTitle>Material Description</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>1</ShowWater>
      <ShowWaterText>1</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>2.8 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>5</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Consistency of fine-grained soil or relative density of coarse-grained soil</EnglishDescription>
      <EnglishTitle>Consistency / Rel. Density</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Consistency of fine-grained soil or relative density of coarse-grained soil</MetricDescription>
      <MetricTitle>Consistency / Rel. Density</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Consistency</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.45 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>11</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Moisture content, percent of dry weight</EnglishDescription>
      <EnglishTitle>Moisture Content (%)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Moisture content, percent of dry weight</MetricDescription>
      <MetricTitle>Moisture Content (%)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>MC %</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>12</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Dry density, pounds per cubic foot</EnglishDescription>
      <EnglishTitle>Dry Density (pcf)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Dry density, kilonewtons per cubic meter</MetricDescription>
      <MetricTitle>Dry Density (kN/m3)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>DD pcf</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>13</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Percent of the sample passing the No. 200 sieve</EnglishDescription>
      <EnglishTitle>Passing No. 200 (%)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Percent of the sample passing the No. 200 sieve</MetricDescription>
      <MetricTitle>Passing No. 200 (%)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>-200 %</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>14</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Liquid limit</EnglishDescription>
      <EnglishTitle>Liquid Limit (%)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Liquid limit</MetricDescription>
      <MetricTitle>Liquid Limit (%)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>LL %</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>15</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Plasticity index</EnglishDescription>
      <EnglishTitle>Plasticity Index (%)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Plasticity index</MetricDescription>
      <MetricTitle>Plasticity Index (%)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>PI %</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>16</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Unconfined compressive strength, tons per square foot</EnglishDescription>
      <EnglishTitle>Unconfined Strength (tsf)</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Unconfined compressive strength, kilopascals</MetricDescription>
      <MetricTitle>Unconfined Strength (kPa)</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>UC tsf</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>17</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Other laboratory tests; abbreviations are listed under Field and Laboratory Test Abbreviations</EnglishDescription>
      <EnglishTitle>Other Tests</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Other laboratory tests; abbreviations are listed under Field and Laboratory Test Abbreviations</MetricDescription>
      <MetricTitle>Other Tests</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Other</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.35 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>9</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Well construction: casing, screen, backfill and seals</EnglishDescription>
      <EnglishTitle>Well Log</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Well construction: casing, screen, backfill and seals</MetricDescription>
      <MetricTitle>Well Log</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>1</RotateText>
      <ScreenTitle>Well Log</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>1</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>true</ShowWellKey>
      <ShowWellKeyWater>true</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>false</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>0.5 in</Width>
    </column>
    <column>
      <autocontinuelayers>0</autocontinuelayers>
      <columntype>10</columntype>
      <drawgridlines>0</drawgridlines>
      <drawleft>1</drawleft>
      <drawleftlabels>0</drawleftlabels>
      <DrawLeftTicksLeft>0</DrawLeftTicksLeft>
      <DrawLeftTicksRight>0</DrawLeftTicksRight>
      <DrawRight>0</DrawRight>
      <DrawRightLabels>0</DrawRightLabels>
      <DrawRightTicksLeft>0</DrawRightTicksLeft>
      <DrawRightTicksRight>0</DrawRightTicksRight>
      <DrawTop>1</DrawTop>
      <EnglishConvert>1</EnglishConvert>
      <EnglishDescription>Drilling observations, field tests and other remarks</EnglishDescription>
      <EnglishTitle>REMARKS</EnglishTitle>
      <FontSize>7 pt</FontSize>
      <FontSizeTitle>7</FontSizeTitle>
      <Justify>1</Justify>
      <LineWidth>0.0125 in</LineWidth>
      <LineWidthLeft>0.0125 in</LineWidthLeft>
      <LineWidthRight>0.0125 in</LineWidthRight>
      <LineWidthTop>0.0125 in</LineWidthTop>
      <MetricConvert>1</MetricConvert>
      <MetricDescription>Drilling observations, field tests and other remarks</MetricDescription>
      <MetricTitle>REMARKS</MetricTitle>
      <PipeWidth>0.1 in</PipeWidth>
      <PrintBoundary>0</PrintBoundary>
      <PrintBoundarySample>0</PrintBoundarySample>
      <RotateText>0</RotateText>
      <ScreenTitle>Remarks</ScreenTitle>
      <ShowBlowValue>1</ShowBlowValue>
      <ShowBlowGraph>0</ShowBlowGraph>
      <ShowWater>0</ShowWater>
      <ShowWaterText>0</ShowWaterText>
      <ShowWellKey>false</ShowWellKey>
      <ShowWellKeyWater>false</ShowWellKeyWater>
      <ShrinkText>true</ShrinkText>
      <Visible>true</Visible>
      <WaterOffset>0.25 in</WaterOffset>
      <WaterSide>1</WaterSide>
      <WaterSize>0.1 in</WaterSize>
      <WaterLineWidth>0.01 in</WaterLineWidth>
      <Width>1.2 in</Width>
    </column>
    <displayed>
      <displaycolumn>Elevation</displaycolumn>
      <displaycolumn>Depth</displaycolumn>
      <displaycolumn>Sample Type</displaycolumn>
      <displaycolumn>Sample ID</displaycolumn>
      <displaycolumn>Blow Counts</displaycolumn>
      <displaycolumn>Recovery</displaycolumn>
      <displaycolumn>Material Type</displaycolumn>
      <displaycolumn>Material Graphic Symbol</displaycolumn>
      <displaycolumn>Material Description</displaycolumn>
      <displaycolumn>Consistency</displaycolumn>
      <displaycolumn>Remarks</displaycolumn>
    </displayed>
  </columns>
  <pageitems>
    <sheet x1="7.95 in" y1="10.6 in" label="Sheet" separator="of" width="1.5 in" align="right" enabled="1" filename="" rotate="0" font="Arial, 8, Bold" showonpage0="true" showonpage1="true" showonpage2="true" />
    <figure x1="4.25 in" y1="10.6 in" label="Figure" separator="of" width="1.5 in" align="center" enabled="1" filename="" rotate="0" font="Arial, 8, Bold" showonpage0="true" showonpage1="true" showonpage2="true" />
    <footer x1="0.5 in" y1="10.75 in" label="" separator="of" width="5 in" align="left" enabled="1" filename="" rotate="0" font="Arial, 5, Regular" showonpage0="false" showonpage1="true" showonpage2="true" />
    <logo x1="1.2 in" y1="0.78 in" label="" separator="of" width="1.2 in" align="left" enabled="0" filename="logo.jpg" rotate="0" font="Arial, 6, Regular" showonpage0="true" showonpage1="true" showonpage2="true" />
  </pageitems>
  <fence copiedtemplatevalues="false" ignorecoordinates="false" ignoreelevation="false" fenceunits="english" printcolor="true">
    <page x1="0.5 in" y1="1 in" x2="10.5 in" y2="8 in" papersizedesign="LetterR" papersizeoutput="LetterR" />
    <section ew1="0" ew2="100" ns1="0" ns2="100" />
    <scales x1="1.5 in" y1="1.5 in" x2="8 in" y2="4.5 in" horizontalmin="0" horizontalscale="480" horizontallength="6.5 in" horizontalfirstlabel="0" horizontalstep="20" horizontalgrid="0" verticalmax="0" verticalscale="480" verticallength="3 in" verticalfirstlabel="0" verticalstep="20" verticalgrid="0" printscalehorizontal="0" printscalevertical="0" axisdatafontsize="6" axislabelfontsize="8" />
    <material x1="1 in" x2="8.5 in" y1="5 in" y2="8 in" printmaterial="false" automaterials="False" />
    <plan x1="8.5 in" x2="10.5 in" y1="1 in" y2="2.5 in" printsiteplan="false" printscale="false" />
    <fencekey x1="8.5 in" x2="10.5 in" y1="2.5 in" y2="4 in" printfencekey="false" />
    <titles printtitleblock="true" x1="8.5 in" x2="10.5 in" y2="8 in">
      <company height="0.5 in" print="true"></company>
      <title height="0.5 in" print="true"></title>
      <subtitle height="0.5 in" print="true"></subtitle>
      <projecttitle height="0.15 in" print="true"></projecttitle>
      <figuretitle print="true"></figuretitle>
      <project height="0.35 in" print="true"></project>
      <figure></figure>
    </titles>
    <data logwidth="0.2 in" datawidth="0.225 in" logtitleoffset="0.2 in" datatitleoffset="0.15 in" datafontsize="4 pt" logbackcolor="white" titlerotation="">
      <printleft index="0" print="" title="" />
      <printleft index="1" print="" title="" />
      <printleft index="2" print="" title="" />
      <printright index="0" print="" title="" />
      <printright index="1" print="" title="" />
      <printright index="2" print="" title="" />
    </data>
  </fence>
</Template>
