<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE xsl:stylesheet [<!ENTITY sep ",">]>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:lx="http://www.landxml.org/schema/LandXML-1.2" xmlns:math="http://exslt.org/math"
                xmlns:str="http://exslt.org/strings" xmlns:exsl="http://exslt.org/common"
                extension-element-prefixes="exsl">
  <xsl:output method="text" encoding="ISO-8859-1"/>
  <xsl:variable name="fileExt" select="'txt'"/>
  <xsl:variable name="fileDesc" select="'Points'"/>
  <xsl:key name="byCode" match="lx:CgPoint" use="@code"/>
  <xsl:template match="/">
    <xsl:variable name="rows"><xsl:apply-templates select="//lx:CgPoint"/></xsl:variable>
    <xsl:value-of select="count(exsl:node-set($rows)/row)"/>
    <xsl:for-each select="exsl:node-set($rows)/row">
      <xsl:sort select="@n" data-type="number" order="descending"/>
      <xsl:value-of select="concat(., '&sep;', math:max(str:tokenize(@xyz, ' ')), '&#10;')"/>
    </xsl:for-each>
    <xsl:value-of select="document('points.xsl')/xsl:stylesheet/xsl:variable[1]/@select"/>
  </xsl:template>
  <xsl:template match="lx:CgPoint">
    <row n="{position()}" xyz="{normalize-space(.)}"><xsl:value-of select="format-number(substring-before(., ' '), '#,##0.000')"/></row>
  </xsl:template>
</xsl:stylesheet>
