var multiPages = { multiPages: 0,
                   currentPage:1,
                   pages : [
                   ]
};
var buildings = {
	BUILDING_NAME_GOES_HERE: {
		name: "",
		company: "",
		address: "",
		city: "",
		state: "",
		zipcode: "",
		country: "",
		FacMgr: "",
		FacMgr_title: "",
		FacMgr_email: "",
		FacMgr_phone: "",
		floors: {
			FLOOR_NAME_GOES_HERE: {
				name: "name_of_file_to_appear",
				file: "file_name",
				rooms: {
				}
			}
		}
	}
}

var mxBuilding = "BUILDING_NAME_GOES_HERE";
var mxFloor = "FLOOR_NAME_GOES_HERE";
var mxRooms = new Array();
var mxTBorder  = new Array();
var mxText  = new Array();
var mxURLs  = new Array();
function drawPaths (paper){
mxRooms.length = 0;
mxTBorder.length = 0;
mxText.length = 0;
mxURLs.length = 0;
}

var layer_thumb;
function drawThumb (paper){
}

thumbs_loaded = true;
var layers_all;
var vljs_MinWidth = 4.4e+12;
var vljs_HatchLW = vljs_MinWidth/10.0;
var vljs_NumberOfLineWidths = 2;
function drawDrawing (paper){
var bb, tx;
layers_all = paper.g();
layer_Far = paper.group(
paper.group(
paper.path("M123456789.12,2499l1,-1.5M1,-123454289.12H250M-98765432.38,2499l1,-1.5M1,98767932.38H250M0,2499l1,-1.5M1,2500H250M123456.79,2499l1,-1.5M1,-120956.79H250").attr({"stroke-width" : vljs_MinWidth}),
paper.path("M123456790.25,-123454289.12A 1.12346 1.12346 0 1 0 123456789.12 -123454288M-98765431.47,98767932.38A 0.901235 0.901235 0 1 0 -98765432.38 98767933.28M1,2500A 1 1 0 1 0 -0 2501M123457.79,-120956.79A 1.00012 1.00012 0 1 0 123456.79 -120955.79").attr({"stroke-width" : vljs_MinWidth})
).attr({fill:"none", "fill-opacity":"0", stroke:"white", "stroke-width" : vljs_MinWidth, class: "layer_Far"})
);
layers_all.add(layer_Far);

layerTable = { numberOfLayers: 8,
			layers: [
						{ layer: layer_Layer_0, layerClass: "layer_Layer_0", layerName: "Layer 0", status : "ON"},
						{ layer: layer_Layer_1_W\u00E4nde_and__x_, layerClass: "layer_Layer_1_W\u00E4nde_and__x_", layerName: "Layer 1 W\u00E4nde & <x>", status : "ON"},
						{ layer: layer_Layer_2, layerClass: "layer_Layer_2", layerName: "Layer 2", status : "ON"},
						{ layer: layer_Layer_3, layerClass: "layer_Layer_3", layerName: "Layer 3", status : "ON"},
						{ layer: layer_Layer_4, layerClass: "layer_Layer_4", layerName: "Layer 4", status : "ON"},
						{ layer: layer_Links, layerClass: "layer_Links", layerName: "Links", status : "ON"},
						{ layer: layer_Doors, layerClass: "layer_Doors", layerName: "Doors", status : "ON"},
						{ layer: layer_Far, layerClass: "layer_Far", layerName: "Far", status : "ON"}
					 ]
};

}

var layer_Layer_0;
var layer_Layer_1_W\u00E4nde_and__x_;
var layer_Layer_2;
var layer_Layer_3;
var layer_Layer_4;
var layer_Links;
var layer_Doors;
var layer_Far;

var layerTable;
var actualLLX = -1e+16;
var actualLLY = -1e+17;
var actualURX = 1e+17;
var actualURY = 1e+16;
$(document).ready(function() {
	SetUpMx(1,15);
	    nodes_loaded = true;
     floor_loaded = true;
		thumbs_loaded = true;
});
SetUpMx(1,15);
nodes_loaded = true;
floor_loaded = true;
thumbs_loaded = true;
