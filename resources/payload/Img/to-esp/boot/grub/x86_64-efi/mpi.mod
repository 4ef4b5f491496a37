Keelview sample payload: placeholder boot loader module "mpi.mod".
