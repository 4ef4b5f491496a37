Keelview sample payload: placeholder boot loader module "udf.mod".
