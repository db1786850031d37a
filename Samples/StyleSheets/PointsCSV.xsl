<?xml version="1.0" encoding="utf-8"?>
<!-- The points of a job as comma-separated values: one row for each point id, in metres. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:lx="http://www.landxml.org/schema/LandXML-1.2">
  <xsl:output method="text" encoding="utf-8"/>

  <!-- The export screen reads these two. -->
  <xsl:variable name="fileExt" select="'csv'"/>
  <xsl:variable name="fileDesc" select="'Point ID, easting, northing, height and code, in metres'"/>

  <xsl:template match="/">
    <xsl:text>Point,Easting,Northing,Height,Code&#13;&#10;</xsl:text>
    <!-- Further records of a point id have a suffix in their name. -->
    <xsl:apply-templates select="lx:LandXML/lx:CgPoints/lx:CgPoint[@name = @oID]"/>
  </xsl:template>

  <!-- The text of a point is its northing, its easting and, if it has one, its height. -->
  <xsl:template match="lx:CgPoint">
    <xsl:variable name="afterNorthing" select="substring-after(., ' ')"/>
    <xsl:call-template name="field"><xsl:with-param name="text" select="@name"/></xsl:call-template>
    <xsl:call-template name="number">
      <xsl:with-param name="value" select="substring-before(concat($afterNorthing, ' '), ' ')"/>
    </xsl:call-template>
    <xsl:call-template name="number"><xsl:with-param name="value" select="substring-before(., ' ')"/></xsl:call-template>
    <xsl:call-template name="number">
      <xsl:with-param name="value" select="substring-after($afterNorthing, ' ')"/>
    </xsl:call-template>
    <xsl:text>,</xsl:text>
    <xsl:call-template name="field"><xsl:with-param name="text" select="@code"/></xsl:call-template>
    <xsl:text>&#13;&#10;</xsl:text>
  </xsl:template>

  <xsl:template name="number">
    <xsl:param name="value"/>
    <xsl:text>,</xsl:text>
    <xsl:if test="string(number($value)) != 'NaN'"><xsl:value-of select="format-number($value, '0.0000')"/></xsl:if>
  </xsl:template>

  <!-- A text with a comma, a quote or a line break goes in quotes. -->
  <xsl:template name="field">
    <xsl:param name="text"/>
    <xsl:variable name="quoted" select="translate($text, ',&quot;&#13;&#10;', '') != string($text)"/>
    <xsl:if test="$quoted">"</xsl:if>
    <xsl:call-template name="double-quotes"><xsl:with-param name="text" select="$text"/></xsl:call-template>
    <xsl:if test="$quoted">"</xsl:if>
  </xsl:template>

  <xsl:template name="double-quotes">
    <xsl:param name="text"/>
    <xsl:value-of select="substring-before(concat($text, '&quot;'), '&quot;')"/>
    <xsl:if test="contains($text, '&quot;')">
      <xsl:text>""</xsl:text>
      <xsl:call-template name="double-quotes">
        <xsl:with-param name="text" select="substring-after($text, '&quot;')"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
